// GTK 4 as a peer: a GtkProgressBar showing its text, in a window on the display (GTK draws
// only widgets that are mapped). One paint is what GTK does for a frame of that widget: the
// widget is marked for redrawing, it records its render nodes into a GtkSnapshot, and the
// software (cairo) renderer rasterises them into a texture in memory, which is our off-screen
// image. GTK keeps the text's layout and the glyphs between frames, as our gauge does.

#include <gtk/gtk.h>

#include <string>

#include "PeerBar.h"

namespace {

// The face and size of our percentage; the trough takes the height that the text leaves.
void Style(GtkCssProvider* css, int h) {
  const std::string rules =
      std::string("progressbar { font: italic bold ") + std::to_string(peer::kTextPixels) +
      "px \"" + peer::kFamily + "\"; }\n" + "progressbar > trough, progressbar > trough > progress {" +
      " min-height: " + std::to_string(h > 40 ? h - 36 : 4) + "px; }\n";
  gtk_css_provider_load_from_data(css, rules.c_str(), -1);
}

struct TBar {
  GtkWidget* Window;
  GtkWidget* Bar;
};

TBar ShowBar(GtkCssProvider* css, int w, int h) {
  Style(css, h);
  TBar b;
  b.Window = gtk_window_new();
  b.Bar = gtk_progress_bar_new();
  gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(b.Bar), peer::kProgress / 100.0);
  gtk_progress_bar_set_show_text(GTK_PROGRESS_BAR(b.Bar), TRUE);
  gtk_progress_bar_set_text(GTK_PROGRESS_BAR(b.Bar), peer::kText);
  gtk_widget_set_size_request(b.Bar, w, h);
  gtk_window_set_child(GTK_WINDOW(b.Window), b.Bar);
  gtk_window_set_default_size(GTK_WINDOW(b.Window), w, h);
  gtk_window_present(GTK_WINDOW(b.Window));
  // Until the bar is mapped and laid out at its size, it draws nothing.
  for (int i = 0; i < 2000 && !(gtk_widget_get_mapped(b.Bar) && gtk_widget_get_width(b.Bar) == w);
       ++i)
    g_main_context_iteration(nullptr, TRUE);
  for (int i = 0; i < 50; ++i) g_main_context_iteration(nullptr, FALSE);
  return b;
}

GdkTexture* PaintOnce(GskRenderer* renderer, const TBar& b, int w, int h) {
  gtk_widget_queue_draw(b.Bar);
  GtkSnapshot* snapshot = gtk_snapshot_new();
  gtk_widget_snapshot_child(b.Window, b.Bar, snapshot);
  GskRenderNode* node = gtk_snapshot_free_to_node(snapshot);
  const graphene_rect_t viewport = GRAPHENE_RECT_INIT(0, 0, static_cast<float>(w),
                                                      static_cast<float>(h));
  GdkTexture* texture = node ? gsk_renderer_render_texture(renderer, node, &viewport) : nullptr;
  if (node) gsk_render_node_unref(node);
  return texture;
}

GskRenderer* SoftwareRenderer() {
  GskRenderer* renderer = gsk_cairo_renderer_new();
  GError* error = nullptr;
  if (!gsk_renderer_realize(renderer, nullptr, &error)) {
    g_printerr("cannot start the cairo renderer: %s\n", error ? error->message : "?");
    return nullptr;
  }
  return renderer;
}

GtkCssProvider* Css() {
  static GtkCssProvider* css = [] {
    GtkCssProvider* p = gtk_css_provider_new();
    gtk_style_context_add_provider_for_display(gdk_display_get_default(), GTK_STYLE_PROVIDER(p),
                                               GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    return p;
  }();
  return css;
}

void BM_GtkPaint(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  GskRenderer* renderer = SoftwareRenderer();
  if (!renderer) return state.SkipWithError("no renderer");
  const TBar b = ShowBar(Css(), w, h);
  if (GdkTexture* t = PaintOnce(renderer, b, w, h)) g_object_unref(t);
  for (auto _ : state) {
    GdkTexture* t = PaintOnce(renderer, b, w, h);
    benchmark::DoNotOptimize(t);
    if (t) g_object_unref(t);
  }
  gtk_window_destroy(GTK_WINDOW(b.Window));
  gsk_renderer_unrealize(renderer);
  g_object_unref(renderer);
  state.SetBytesProcessed(state.iterations() * std::int64_t{w} * h * 4);
}
BENCHMARK(BM_GtkPaint)->Apply(peer::Sizes);

void Save(const std::string& folder) {
  GskRenderer* renderer = SoftwareRenderer();
  if (!renderer) return;
  const TBar b = ShowBar(Css(), 401, 50);
  if (GdkTexture* t = PaintOnce(renderer, b, 401, 50)) {
    gdk_texture_save_to_png(t, (folder + "/gtk.png").c_str());
    g_object_unref(t);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string save = peer::TakeSaveFolder(argc, argv);
  gtk_init();
  if (!save.empty()) {
    Save(save);
    return 0;
  }
  return peer::RunBenchmarks(argc, argv);
}
