/* Starts a program and reports, from the X server's side, how long it took from exec to the
 * program's first frame, and the program's peak resident memory.
 *
 *   firstframe [--timeout-ms N] [--settle-ms N] -- PROGRAM [ARGS...]
 *
 * Every new top-level window gets a DAMAGE object before the program can draw into it. On each
 * damage report for a window that carries WM_CLASS (the program's own window, not the window
 * manager's frame), the window's pixels are read back: the first frame is there once at least
 * half of them are neither black nor what the root window showed at that place before the
 * program started, so that the server clearing a fresh window does not count as a frame. The
 * time is taken when the report arrives. After the first frame the program runs on for the
 * settle time, then it gets SIGTERM, and wait4 gives its peak resident memory.
 *
 * Prints one line: first_frame_ms=F max_rss_kb=K width=W height=H exec_clock_ms=C, where C
 * is CLOCK_MONOTONIC at the fork, for lining up the program's own trace. Exit code 0 when a
 * frame came, 1 when the program ended or the time ran out first, 2 on a usage or X error. */

#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double NowMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

/* A window can go away between its report and the read-back; that is no error here. */
static int IgnoreErrors(Display* d, XErrorEvent* e) {
  (void)d;
  (void)e;
  return 0;
}

static int HasClass(Display* d, Window w) {
  XClassHint hint = {0};
  if (!XGetClassHint(d, w, &hint)) return 0;
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  return 1;
}

/* True when at least half the window's pixels are the program's own. */
static int Drawn(Display* d, Window root, XImage* rootImage, Window w, int* width, int* height) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return 0;
  if (a.width < 16 || a.height < 16) return 0;
  int rx = 0, ry = 0;
  Window child;
  if (!XTranslateCoordinates(d, w, root, 0, 0, &rx, &ry, &child)) return 0;
  XImage* img = XGetImage(d, w, 0, 0, (unsigned)a.width, (unsigned)a.height, AllPlanes, ZPixmap);
  if (!img) return 0;
  long own = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const unsigned long p = XGetPixel(img, x, y) & 0xFFFFFF;
      if (p == 0) continue;
      const int sx = rx + x, sy = ry + y;
      if (sx >= 0 && sy >= 0 && sx < rootImage->width && sy < rootImage->height &&
          (XGetPixel(rootImage, sx, sy) & 0xFFFFFF) == p)
        continue;
      ++own;
    }
  XDestroyImage(img);
  *width = a.width;
  *height = a.height;
  return own * 2 >= (long)a.width * a.height;
}

int main(int argc, char** argv) {
  int timeoutMs = 10000, settleMs = 300, i = 1;
  for (; i < argc; ++i) {
    if (strcmp(argv[i], "--") == 0) {
      ++i;
      break;
    }
    if (i + 1 < argc && strcmp(argv[i], "--timeout-ms") == 0)
      timeoutMs = atoi(argv[++i]);
    else if (i + 1 < argc && strcmp(argv[i], "--settle-ms") == 0)
      settleMs = atoi(argv[++i]);
    else
      break;
  }
  if (i >= argc) {
    fprintf(stderr, "usage: firstframe [--timeout-ms N] [--settle-ms N] -- PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "firstframe: cannot open the display\n");
    return 2;
  }
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(d, &damageEvent, &damageError)) {
    fprintf(stderr, "firstframe: the X server has no DAMAGE extension\n");
    return 2;
  }
  XSetErrorHandler(IgnoreErrors);
  const Window root = DefaultRootWindow(d);
  const int screen = DefaultScreen(d);
  XImage* rootImage = XGetImage(d, root, 0, 0, (unsigned)DisplayWidth(d, screen),
                                (unsigned)DisplayHeight(d, screen), AllPlanes, ZPixmap);
  if (!rootImage) {
    fprintf(stderr, "firstframe: cannot read the root window\n");
    return 2;
  }
  XSelectInput(d, root, SubstructureNotifyMask);
  XSync(d, False);

  const double start = NowMs();
  const pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    close(ConnectionNumber(d));
    execvp(argv[i], argv + i);
    _exit(127);
  }

  double frame = -1;
  int width = 0, height = 0, ended = 0;
  while (frame < 0 && !ended) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == CreateNotify && e.xcreatewindow.parent == root &&
          !e.xcreatewindow.override_redirect) {
        XDamageCreate(d, e.xcreatewindow.window, XDamageReportNonEmpty);
      } else if (e.type == damageEvent + XDamageNotify) {
        const double at = NowMs();
        const XDamageNotifyEvent* de = (const XDamageNotifyEvent*)&e;
        XDamageSubtract(d, de->damage, None, None);
        if (frame < 0 && HasClass(d, de->drawable) &&
            Drawn(d, root, rootImage, de->drawable, &width, &height))
          frame = at - start;
      }
    }
    if (frame >= 0) break;
    int status;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      ended = 1;
      break;
    }
    const double left = timeoutMs - (NowMs() - start);
    if (left <= 0) break;
    struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
    poll(&p, 1, left < 20 ? (int)left + 1 : 20);
  }

  struct rusage usage;
  memset(&usage, 0, sizeof usage);
  if (!ended) {
    const double until = NowMs() + (frame >= 0 ? settleMs : 0);
    while (NowMs() < until) {
      while (XPending(d)) {
        XEvent e;
        XNextEvent(d, &e);
      }
      usleep(5000);
    }
    kill(pid, SIGTERM);
    int status;
    const double giveUp = NowMs() + 3000;
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
      if (NowMs() > giveUp) {
        kill(pid, SIGKILL);
        wait4(pid, &status, 0, &usage);
        break;
      }
      usleep(2000);
    }
  } else {
    getrusage(RUSAGE_CHILDREN, &usage);
  }
  printf("first_frame_ms=%.2f max_rss_kb=%ld width=%d height=%d exec_clock_ms=%.3f\n", frame,
         usage.ru_maxrss, width, height, start);
  XDestroyImage(rootImage);
  XCloseDisplay(d);
  return frame >= 0 ? 0 : 1;
}
