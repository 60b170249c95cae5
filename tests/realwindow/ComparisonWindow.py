#!/usr/bin/python3
# A small window of the desktop's own toolkit beside the demo in the screen-reader test: a scale
# that drives a progress bar, and a text view of three lines. What the reader says of it shows
# that the reader, its log and the desktop set up for it work, whatever the demo does.
import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402

window = Gtk.Window(title="Comparison")
window.set_default_size(420, 260)
box = Gtk.Box(orientation=Gtk.Orientation.VERTICAL, spacing=8)
window.add(box)

bar = Gtk.ProgressBar()
box.pack_start(bar, False, False, 0)

scale = Gtk.Scale.new_with_range(Gtk.Orientation.HORIZONTAL, 0, 100, 1)
scale.set_digits(0)
scale.connect("value-changed", lambda s: bar.set_fraction(s.get_value() / 100))
box.pack_start(scale, False, False, 0)

view = Gtk.TextView()
view.get_buffer().set_text("First line\nSecond line\nThird line")
view.get_buffer().place_cursor(view.get_buffer().get_start_iter())
box.pack_start(view, True, True, 0)

window.connect("destroy", Gtk.main_quit)
window.show_all()
scale.grab_focus()
Gtk.main()
