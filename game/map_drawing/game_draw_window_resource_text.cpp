// The resource box for the selected resource: the tile with the resource on
// it, and its name, political status, production value and efficiency. An
// enemy's figures stay hidden under fog of war until the tile is fully seen.
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/e.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "game/map_drawing/game_draw_window.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;

}  // namespace

// Only builds the lines, each with its rectangle and colour; draw_resource_text_to_screen puts
// them on the screen. The status is worded from the owner's side and activation, while the
// controller decides whether the place counts as occupied.
std::vector<SCREEN_TEXT_LINE> GAME_DRAW_WINDOW::resource_text_lines(std::int32_t x, std::int32_t y) {
  GAME& rules = must(game_);
  const CAMPAIGN& campaign = must(rules.campaign());
  const TILE& tile = must(campaign.tile_map()->item_at(x, y));
  const ref<RESOURCE> resource = campaign.resource_map()->item_at(x, y);
  // The exception ends in the rescue of draw_resource_text_to_screen when that method is the
  // caller.
  if (!resource) throw FAILURE("No resource at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
  const COUNTRY& owner = must(campaign.country_array()->item(tile.country_id()));
  const COUNTRY& controller = must(campaign.country_array()->item(tile.control_id()));
  const auto text = [&](const char* key) { return localized_text(key); };

  const std::string kind = resource_names()->item(resource->id());
  // A resource with its own name shows its kind in brackets, such as "Kiel (Port)"; one without
  // shows the kind alone.
  const std::string name = resource->name().empty() ? kind : resource->name() + " (" + kind + ")";
  std::string status = text("#STATUS=") + " ";
  // Neutrality is tested first, so a neutral owner never shows an activation percentage.
  if (owner.alignment() == ALIGN::neutral_alignment) {
    status += text("#NEUTRAL=");
  } else if (owner.activation() == ALIGN::full_activation) {
    // A fully active Axis owner whose tile is controlled by any other alignment reads as Allied
    // and occupied; the branch below mirrors this for the other side.
    if (owner.alignment() == ALIGN::axis_alignment) {
      status += controller.alignment() == ALIGN::axis_alignment ? text("#PA_AXIS=")
                                                                : text("#PA_ALLIED=") + " (" + text("#OCCUPIED=") + ")";
    } else {
      status += controller.alignment() == ALIGN::allied_alignment ? text("#PA_ALLIED=")
                                                                  : text("#PA_AXIS=") + " (" + text("#OCCUPIED=") + ")";
    }
  } else {
    // An owner that leans to a side without being fully active shows that side and its activation,
    // for instance 60 as "(60%)".
    status += political_alignment_names()->item(owner.alignment()) + " (" + std::to_string(owner.activation()) + "%)";
  }

  const ref<MAP_POSITION> position = new_map_position(x, y);
  const bool friendly = rules.friendly_resource(resource, position);
  // A minor country not yet at war is nobody's secret.
  const bool inactive_minor =
      COUNTRY_ID_CONSTANTS::is_minor_country_id(owner.id()) && owner.activation() != ALIGN::full_activation;
  // Four conditions must hold together to hide the figures. A tile that is seen but not fully
  // revealed still hides them, and the dashes set below then stay.
  const bool hidden = must(rules.options()).fog_of_war() && !friendly &&
                      campaign.fog_of_war_map()->item_at(x, y) != FOG::fog_revealed && !inactive_minor;
  std::string value = text("#VALUE=") + " -";
  std::string efficiency = text("#EFFICIENCY=") + " -";
  if (!hidden) {
    // The list is counted from 1, hence id + 1, and its entries are stored encoded. Ids above the
    // capital's are not looked up and produce 0. A decoded 3 at strength 8 gives 24 points and,
    // below, 80% efficiency. The product is formed in 64 bits.
    const std::int64_t points =
        resource->id() <= RES::capital_id
            ? std::int64_t{E::decode_integer(campaign.resource_mpp_list()->i_th(resource->id() + 1))} *
                  resource->strength()
            : 0;
    value = text("#VALUE=") + " " + std::to_string(points) + " " + text("#MPP=");
    efficiency = text("#EFFICIENCY=") + " " + std::to_string(std::int64_t{resource->strength()} * 10) + "%";
  }

  const bool white = friendly || inactive_minor;
  const plat::Color colour = white ? plat::Color::rgb(255, 255, 255) : *gold();
  std::vector<SCREEN_TEXT_LINE> lines{{resource_text_rect(1), " " + name, colour},
                                      {resource_text_rect(2), " " + status, colour}};
  // For a neutral owner shown in gold, the box ends after name and status; value and efficiency
  // are left out altogether rather than shown as dashes.
  if (!white && owner.alignment() == ALIGN::neutral_alignment) return lines;
  lines.push_back(SCREEN_TEXT_LINE{resource_text_rect(3), " " + value, colour});
  // A fortification gets no efficiency line, though its value line remains, with 0 points when not
  // hidden if its id lies above the capital's.
  if (resource->id() != RES::fortification_id)
    lines.push_back(SCREEN_TEXT_LINE{resource_text_rect(4), " " + efficiency, colour});
  return lines;
}

// The picture is built from back to front: the empty box, the tile, the national colouring, the
// resource and finally the text.
void GAME_DRAW_WINDOW::draw_resource_text_to_screen(std::int32_t x, std::int32_t y) {
  try {
    draw_resource_box_to_screen();
    const CAMPAIGN& campaign = must(must(game_).campaign());
    const TILE& tile = must(campaign.tile_map()->item_at(x, y));
    const RESOURCE& resource = must(campaign.resource_map()->item_at(x, y));
    // The picture's left edge is measured from the first text rectangle, so the two move together.
    const std::int32_t left = resource_text_rect(1).left - 138;
    const std::int32_t top = game_rect_.bottom;
    blit_sprite_to_screen("draw_resource_text_to_screen*", tile_surface_, tile_sprite_array, tile.index(), left + 3,
                          top + 20);
    // The national sheet holds 72 cells for each controlling country from id 1.
    if (national_colors && tile.control_id() >= 1 && tile.index() <= 72) {
      // Controller 3 with tile index 10 uses cell 2 * 72 + 10 = 154. An index above 72 would run
      // into the next country's cells, which the condition above prevents.
      blit_sprite_to_screen("draw_resource_text_to_screen**", national_tile_surface_, national_tile_sprite_array,
                            (tile.control_id() - 1) * 72 + tile.index(), left + 3, top + 20);
    }
    // The resource sits 13 pixels higher than its tile, at top + 7 instead of top + 20.
    blit_sprite_to_screen("draw_resource_text_to_screen***", resource_surface_, resource_sprite_array, resource.index(),
                          left + 3, top + 7);
    draw_text_lines_to_screen(resource_text_lines(x, y));
  } catch (...) {
    rescue("draw_resource_text_to_screen");
  }
}

}  // namespace qv7::game
