/*
 * Waits for X events up to a deadline and turns damage reports into the times a window was drawn
 * on. Both waiting methods of DamageWatch pull events through NextEvent, drop those that are not
 * damage and acknowledge the rest. The times come from the local clock as each event is taken off
 * the queue.
 */
#include "XcbWait.h"

#include <poll.h>

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

Event NextEvent(xcb_connection_t* xcb, Clock::time_point until) {
    while (true) {
        // Queued events come first, even once until has passed: poll does not wake for what XCB
        // has already read.
        if (xcb_generic_event_t* event = xcb_poll_for_event(xcb))
            return Event(event, &std::free);
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(xcb))
            return Event(nullptr, &std::free);
        pollfd fd{xcb_get_file_descriptor(xcb), POLLIN, 0};
        // The cast above cut off the fraction, so one is added: with 2.7 ms left this waits 3, not
        // 2.
        poll(&fd, 1, static_cast<int>(left.count()) + 1);
    }
}

DamageWatch::DamageWatch(xcb_connection_t* xcb, xcb_drawable_t drawable) : xcb_(xcb) {
    const xcb_query_extension_reply_t* info = xcb_get_extension_data(xcb, &xcb_damage_id);
    if (!info || !info->present)
        return;
    // DAMAGE refuses other requests until the client has asked for its version.
    std::free(xcb_damage_query_version_reply(
        xcb, xcb_damage_query_version(xcb, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    firstEvent_ = info->first_event;
    damage_ = xcb_generate_id(xcb);
    // This level reports only the change from no damage to some, hence Acknowledge after each
    // report.
    xcb_damage_create(xcb, damage_, drawable, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(xcb);
}

DamageWatch::~DamageWatch() {
    if (Works()) {
        xcb_damage_destroy(xcb_, damage_);
        xcb_flush(xcb_);
    }
}

bool DamageWatch::IsDamage(const xcb_generic_event_t& event) const {
    return Works() && (event.response_type & 0x7f) == firstEvent_ + XCB_DAMAGE_NOTIFY;
}

void DamageWatch::Acknowledge() {
    xcb_damage_subtract(xcb_, damage_, XCB_NONE, XCB_NONE);
    xcb_flush(xcb_);
}

Clock::time_point DamageWatch::LastDrawing(Clock::time_point since) {
    Clock::time_point last = since;
    // Each event restarts the wait, but only damage moves last: drawings at 40 and 120 ms give
    // 120, returned at about 420.
    while (Event event = NextEvent(xcb_, Clock::now() + Quiet)) {
        if (IsDamage(*event)) {
            last = Clock::now();
            Acknowledge();
        }
    }
    return last;
}

Clock::time_point DamageWatch::NextDrawing(Clock::time_point until) {
    while (Event event = NextEvent(xcb_, until)) {
        if (IsDamage(*event)) {
            Acknowledge();
            return Clock::now();
        }
    }
    return until;
}
