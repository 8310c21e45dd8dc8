// Reorganization, transports and fleets: the ordinary move of a unit whose
// path comes from a movement range other than the ordinary one, so that the
// record names that range for the replay.
#include "common/game_rules/game.hpp"
#include "common/model/options.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/opponent/ai_phase_toolkit.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using REPLAY = REPLAY_ID_CONSTANTS;
}  // namespace

AI_PHASE_TOOLKIT::PHASE_MOVE AI_PHASE_TOOLKIT::ordinary_move_on_range(const ref<UNIT>& unit,
                                                                      const ref<MAP_POSITION>& from,
                                                                      const ref<MAP_POSITION>& end,
                                                                      bool surprise_test, bool show_contact,
                                                                      std::int32_t range_kind,
                                                                      bool update_attachments) {
  GAME& rules = *game_;
  PHASE_MOVE move;
  move.moved = true;
  move.final_position = end;
  ref<MAP_POSITION> hidden;
  if (rules.options()->fog_of_war() && surprise_test) {
    const std::int32_t kind = unit->type_id();
    hidden = rules.adjacent_hidden_unit_position(end, kind, kind, 1);
    if (!hidden) hidden = rules.adjacent_hidden_unit_position(end, kind, 3, 1);
  }
  play_phase_record(REPLAY::move_record, from, end, range_kind);
  if (update_attachments && unit->id() != U::hq_id)
    rules.update_hq_attached_unit_list_with_new_unit_position(from, end, unit->country_id());
  move.surprise = hidden != nullptr;
  if (hidden && show_contact) move.hidden_attacked = surprise_contact(unit, end, hidden);
  return move;
}

}  // namespace qv7::game
