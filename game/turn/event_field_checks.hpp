#pragma once
// The fields of a retrieved campaign's scripted events (the computer's plans
// in its per-kind lists among them) that the end of turn and the computer's
// planning look up without testing them: every country
// an event names within the table (a major where the country receives a
// convoy, an annexed land or units set free), every position on the map,
// every list of the kind its step casts it to, plan kinds, sides, tactical
// kinds, political directions, convoys' seasonal shares and scripted unit
// types within their ranges (the store itself refuses short purchase,
// research and convoy tables). An event that passes fires without a failed
// index.

#include <string>

namespace qv7 {
class CAMPAIGN;
}  // namespace qv7

namespace qv7::game {

// The first fault in plain words ("the goals of a plan event name a place
// off the map"), empty when every event's fields are in range.
std::string event_field_fault(const CAMPAIGN& campaign);

}  // namespace qv7::game
