/*
 * Checks the blocks of a victory script and turns them into VICTORY_EVENT objects for the
 * campaign's victory event list. The map is consulted only for the positions, which must be on
 * land; who owns a tile plays no part in the check. Building takes the values as checked and drops
 * out only for an unreadable date.
 */
#include "common/scripts/victory_script.hpp"

#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/victory_event.hpp"
#include "common/scripts/script_values.hpp"

namespace qv7 {

namespace {

using V = SCRIPT_VALUES;
using TYPE = TYPE_ID_CONSTANTS;

SCRIPT_CHECK::FAULT victory_position_fault(const CAMPAIGN& campaign, const std::string& value) {
  const std::string head = "Invalid #MAP_POSITION= " + value;
  const ref<MAP_POSITION> p = V::position(value);
  if (!V::on_map(campaign, p->x(), p->y())) return head + ";  out of map range";
  const TILE* tile = V::tile_at(campaign, p->x(), p->y());
  // A tile of land and water counts as land. A missing tile is refused with the same message, and
  // testing it first keeps the type reads from a null pointer.
  if (!tile || (tile->type_id() != TYPE::land_type_id && tile->type_id() != TYPE::land_and_water_type_id))
    return head + ";  must be a LAND tile";
  return std::nullopt;
}

}  // namespace

const std::vector<std::string>& VICTORY_SCRIPT::keyword_list() const {
  static const std::vector<std::string> keys{
      "#NAME=", "#POPUP=", "#FLAG=", "#TYPE=", "#AI=", "#TRIGGER=", "#ALIGNMENT=", "#DATE=", "#MAP_POSITION="};
  return keys;
}

bool VICTORY_SCRIPT::verify(SCRIPT_CHECK& check) {
  const CAMPAIGN& campaign = check.campaign();
  // The order lets the block pass use integers and positions whose format has already been tested;
  // the first failing pass ends the check.
  return check.structure() && check.presence(keyword_list()) &&
         check.integers({"#FLAG=", "#TYPE=", "#AI=", "#TRIGGER=", "#ALIGNMENT="}) && check.date("#DATE=") &&
         check.position_lines("#MAP_POSITION=") &&
         check.each_block([&](const SCRIPT_BLOCK& b) -> SCRIPT_CHECK::FAULT {
           if (auto f = event_switches(b)) return f;
           if (auto f = range(b, "#TRIGGER=", 0, 100)) return f;
           // Accepts only the values 1 and 2, so a neutral 0 cannot win.
           if (auto f = range(b, "#ALIGNMENT=", 1, 2)) return f;
           for (const std::string& value : b.values("#MAP_POSITION="))
             if (auto f = victory_position_fault(campaign, value)) return f;
           return std::nullopt;
         });
}

void VICTORY_SCRIPT::extract(SCRIPT_CONTEXT& context, const SCRIPT_TEXT& text) {
  fill<VICTORY_EVENT>(context, text, *context.script_campaign().victory_event_list(),
                      [](const SCRIPT_BLOCK& b) -> ref<VICTORY_EVENT> {
                        const ref<DATE> date = b.date("#DATE=");
                        // Null means that this block gives no event; the test comes before the
                        // event is made, so no event without a date leaves here.
                        if (!date) return nullptr;
                        auto event = std::make_shared<VICTORY_EVENT>();
                        event->make(b.position_values("#MAP_POSITION="), *b.value("#NAME="), *b.value("#POPUP="),
                                    b.integer("#TRIGGER="), b.flag("#FLAG="), b.integer("#TYPE="), b.integer("#AI="),
                                    b.integer("#ALIGNMENT="), date);
                        return event;
                      });
}

}  // namespace qv7
