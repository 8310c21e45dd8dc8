#pragma once
// The moves of a turn that come from outside (a network peer's, an e-mail
// file's) are checked before they play: the list as a whole when it
// arrives, and each record against the campaign as it stands just before
// it plays, so that no record plays into a state the campaign's check
// refuses. A REFUSAL naming the fault when a check fails.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "common/core/any.hpp"
#include "common/core/linked_list.hpp"

namespace qv7 {
class CAMPAIGN;
class GAME_ENGINE;
class REPLAY_STRUCT;
}  // namespace qv7

namespace qv7::game {

// Whether the object is a replay list; a list whose records do not fit the
// campaign (too many, a Void record, an unknown kind, a position off the
// map, a country out of range, a strength out of range, an interception
// that met an attack without that attack after it, moves that ask more of
// a unit than a turn gives it) is a failure.
bool is_replay_list(const ref<ANY>& object);
void check_replay_list(const GAME_LIST<ref<REPLAY_STRUCT>>& list, const CAMPAIGN& campaign);

// Record index of the records as they play, against the campaign as it
// stands just before it plays; the records before it have played, the one
// after it may be a follow-up it carries. What its playback would leave
// must pass the campaign's check: the units it acts on are there (a
// transport with its cargo, a land unit that embarks) and of the side to
// move (but for the other side's interceptors, the hidden units a move met
// and the units of a country that joined in the turn), a unit it sets down
// stands on a free tile of its kind, an attack's target holds the other
// side's unit or resource and a struck resource keeps a strength of 0 to
// 10, the country it names takes part in the campaign (a declaration of
// war names none of the declaring side, a joining moves no country at war
// to the other side), a placement carries
// a unit that may stand there. Records that play nothing (follow-ups
// without a tile) pass.
void check_replay_record(const std::vector<ref<REPLAY_STRUCT>>& records, std::size_t index,
                         const CAMPAIGN& campaign);
// The same, and what the record's playback asks of the rules as they stand
// (a transport's port beside the embarking unit).
void check_replay_record(const std::vector<ref<REPLAY_STRUCT>>& records, std::size_t index, GAME_ENGINE& rules);

// A record's kind in the words of a refusal ("move", "placement").
std::string replay_record_name(std::int32_t type);

// The fault the judge (the game's check) finds in a campaign that a
// received list was played on, empty when there is none. The playback
// leaves a headquarters attached to the tile a unit of it left (the
// sender's own campaign, which follows the list, holds the attachments as
// they are): those attachments are left out while the judge looks, and the
// campaign is as it was afterwards.
std::string replayed_campaign_fault(CAMPAIGN& played, const std::function<std::string(const CAMPAIGN&)>& judge);
// The same with the whole game's check as the judge.
std::string replayed_campaign_fault(CAMPAIGN& played);

}  // namespace qv7::game
