#pragma once

// The wait of the SDL backend while an event source is set: one poll over the X connection, the
// source's descriptors and a wakeup descriptor that SDL's timer thread writes to, so that timers,
// input and the source share one sleep and the idle loop uses no processor at all.

// Called from SDL's timer thread after it queued a timer event.
void WakeSourceWait();
