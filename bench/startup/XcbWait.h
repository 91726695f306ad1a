#pragma once

// Waiting on X events for the start-up and arrow-press timers.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>

using Clock = std::chrono::steady_clock;
using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

// How long the screen stays unchanged before a drawing counts as finished.
constexpr auto Quiet = std::chrono::milliseconds(300);

double MillisecondsBetween(Clock::time_point from, Clock::time_point to);

// The next event, or none once until has passed.
Event NextEvent(xcb_connection_t* xcb, Clock::time_point until);

// Reports every drawing on drawable as damage events.
struct DamageWatch {
    DamageWatch(xcb_connection_t* xcb, xcb_drawable_t drawable);
    ~DamageWatch();
    DamageWatch(const DamageWatch&) = delete;
    DamageWatch& operator=(const DamageWatch&) = delete;
    // False without the DAMAGE extension.
    bool Works() const { return firstEvent_ != 0; }
    bool IsDamage(const xcb_generic_event_t& event) const;
    // After a damage event: clears the damage so that the next drawing reports again.
    void Acknowledge();
    // Waits until nothing has been drawn for Quiet; the time of the last drawing, or since.
    Clock::time_point LastDrawing(Clock::time_point since);
    // The time of the next drawing, waiting at most until until; until when nothing is drawn.
    Clock::time_point NextDrawing(Clock::time_point until);

private:
    xcb_connection_t* xcb_;
    xcb_damage_damage_t damage_ = 0;
    uint8_t firstEvent_ = 0;
};
