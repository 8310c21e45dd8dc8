// The status bar over the map: what a click would do at the position under
// the mouse (by mode, layer and the editing tools' placement and move
// rules), the position and tile kind, and the owner and controller or the
// object found there.

#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/core/once.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/game_object.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/terrain.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit_id_constants.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "editor/display/editor_menu_items.hpp"
#include "editor/display/map_campaign_view.hpp"
#include "platform/ui/status_bar.hpp"
#include "platform/win/desktop.hpp"

namespace qv7::editor {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;

// Works out the four fields of the status bar for one map position.
// draw_map_position_text_to_screen finds the object of the edited layer there, picks a hint from
// the mode and the placement rules, and then describes the tile, its owner and the object through
// the name tables. Those tables are indexed by id, and an id outside them gives an empty text.
// Field 0 is shared by hints and notices, and a notice still on show holds hints back.
ref<ARRAY<std::string>> texts_of(COMPOSITE_EDITOR_WINDOW& window, std::int32_t lower,
                                 std::initializer_list<const char*> keys) {
  auto array = std::make_shared<ARRAY<std::string>>(lower, lower + static_cast<std::int32_t>(keys.size()) - 1);
  std::int32_t i = lower;
  for (const char* key : keys) array->put(window.localized_text(key), i++);
  return array;
}

// The text of a name array at the index, empty outside it.
std::string name_of(const ref<ARRAY<std::string>>& names, std::int32_t i) {
  return names && i >= names->lower() && i <= names->upper() ? names->item(i) : std::string();
}

}  // namespace

// The index is the terrain id, so the keys must stay in the order of the ids.
ref<ARRAY<std::string>> COMPOSITE_EDITOR_WINDOW::terrain_names() {
  // A static shared by all windows, so the localized texts must be loaded before the first call.
  static ONCE<ref<ARRAY<std::string>>> once;
  return once.get([this] { return texts_of(*this, 0, {"#RIVER=", "#FOREST=", "#MOUNTAIN=", "#MARSH=", "#DEPRESSION="}); });
}

// Indexed by the resource id, from 0 for a port to 6 for a fortress.
ref<ARRAY<std::string>> COMPOSITE_EDITOR_WINDOW::resource_names() {
  static ONCE<ref<ARRAY<std::string>>> once;
  return once.get([this] {
    return texts_of(*this, 0, {"#PORT=", "#OIL=", "#MINE=", "#CITY=", "#CAPITAL=", "#FORTIFICATION=", "#FORTRESS="});
  });
}

// Indexed by the unit id, from 0 for the headquarters to 15 for the amphibious transport; a new
// key in the middle would rename the units after it.
ref<ARRAY<std::string>> COMPOSITE_EDITOR_WINDOW::unit_names() {
  static ONCE<ref<ARRAY<std::string>>> once;
  return once.get([this] {
    return texts_of(*this, 0,
                    {"#HQ=", "#CORPS=", "#ARMY=", "#ENGINEERS=", "#PARATROOPS=", "#ROCKETS=", "#TANK_GROUP=",
                     "#AIR_FLEET=", "#BOMBERS=", "#BATTLESHIP=", "#CRUISER=", "#CARRIER=", "#SUB=", "#PARTISANS=",
                     "#TRANSPORT=", "#AMPHIBIOUS_TRANSPORT="});
  });
}

// Indexed by a country's alignment value: 0 neutral, 1 Axis, 2 Allied.
ref<ARRAY<std::string>> COMPOSITE_EDITOR_WINDOW::political_alignment_names() {
  static ONCE<ref<ARRAY<std::string>>> once;
  return once.get([this] { return texts_of(*this, 0, {"#PA_NEUTRAL=", "#PA_AXIS=", "#PA_ALLIED="}); });
}

// Tells whether a new unit like the prototype may be put on the tile. A null prototype gives
// false, so the caller can pass the result of a failed cast. The game must have a campaign.
bool COMPOSITE_EDITOR_WINDOW::unit_placeable(const UNIT* prototype, std::int32_t x, std::int32_t y) {
  const CAMPAIGN& campaign = *game_->campaign();
  const TILE* ct = MAP_CAMPAIGN_VIEW::tile(campaign, x, y);
  if (!ct || !prototype || MAP_CAMPAIGN_VIEW::unit(campaign, x, y)) return false;
  // Columns 0 and the last are border over their whole height, but the first and last rows are
  // border in even columns alone: (4, 0) is border and (5, 0) is not.
  const bool border = x == 0 || x == map_width_ - 1 || (x % 2 == 0 && (y == 0 || y == map_height_ - 1));
  if (border) return false;
  const COUNTRY* k = MAP_CAMPAIGN_VIEW::country(campaign, prototype->country_id());
  // A unit needs a country that still exists in play, whoever owns the tile.
  if (!k || k->surrendered() || k->annexed()) return false;
  const COUNTRY* o = MAP_CAMPAIGN_VIEW::country(campaign, ct->country_id());
  const bool own = ct->country_id() == prototype->country_id();
  const bool k_full = k->activation() == ALIGN::full_activation;
  const bool o_full = o && o->activation() == ALIGN::full_activation;
  // A land unit may stand on its own country's tile whatever that country's activation. On foreign
  // ground its country must be fully active, and the tile's owner must be fully active or annexed.
  const bool land = prototype->type_id() == TYPE::land_type_id &&
                    (ct->type_id() == TYPE::land_type_id || ct->type_id() == TYPE::land_and_water_type_id) &&
                    (own || ((o_full || (o && o->annexed())) && k_full));
  // Open water takes any naval unit. Water with a resource on it takes a unit of the same country,
  // or one of the same alignment when both countries are fully active.
  const bool naval =
      prototype->type_id() == TYPE::water_type_id && ct->type_id() == TYPE::water_type_id &&
      (!MAP_CAMPAIGN_VIEW::resource(campaign, x, y) || own || (o_full && k_full && o->alignment() == k->alignment()));
  return land || naval;
}

// A position off the map is allowed: there is then no tile, and the owner and controller fields
// stay empty while the coordinates are still shown. Scrolling passes positions that need not be
// under the mouse, so the mouse is read separately for the hint.
void COMPOSITE_EDITOR_WINDOW::draw_map_position_text_to_screen(std::int32_t x, std::int32_t y) {
  try {
    const CAMPAIGN& campaign = *game_->campaign();
    auto L = [this](const char* key) { return localized_text(key); };
    // Stays in place wherever no branch below finds a better hint.
    std::string hint = L("#FOR_HELP=");
    std::string p1 = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    std::string p2;
    std::string p3;
    const TILE* ct = MAP_CAMPAIGN_VIEW::tile(campaign, x, y);

    // The edited layer's objects at a position, each taken as its class.
    auto layer_object = [&](std::int32_t at_x, std::int32_t at_y) -> const ANY* {
      // The type of the current map tells which layer is edited. A tile map serves just as that
      // sign, and the tile itself is fetched from the campaign.
      const auto* map = dynamic_cast<const MAP<ref<TILE>>*>(current_map_.get());
      if (map) return MAP_CAMPAIGN_VIEW::at(campaign.tile_map(), at_x, at_y);
      if (const auto* terrain = dynamic_cast<const MAP<ref<TERRAIN>>*>(current_map_.get())) {
        // The position is tested before the item is read, so a place off the map gives null like
        // an empty one.
        return terrain->valid_position(at_x, at_y) ? terrain->item_at(at_x, at_y).get() : nullptr;
      }
      if (const auto* resource = dynamic_cast<const MAP<ref<RESOURCE>>*>(current_map_.get())) {
        return resource->valid_position(at_x, at_y) ? resource->item_at(at_x, at_y).get() : nullptr;
      }
      if (const auto* unit = dynamic_cast<const MAP<ref<UNIT>>*>(current_map_.get())) {
        return unit->valid_position(at_x, at_y) ? unit->item_at(at_x, at_y).get() : nullptr;
      }
      return nullptr;
    };
    const ANY* here = layer_object(x, y);
    const auto* t = dynamic_cast<const TILE*>(here);
    const RESOURCE* r = dynamic_cast<const RESOURCE*>(here);
    // The resource cast goes first, so an object that passes both casts is described as a resource
    // and not as terrain.
    const TERRAIN* tr = r ? nullptr : dynamic_cast<const TERRAIN*>(here);
    const UNIT* u = dynamic_cast<const UNIT*>(here);

    const plat::Point mouse = screen_to_client(plat::get_cursor_pos());
    // Strict on all four sides: a mouse on the first pixel row or column of the map rectangle does
    // not count as on the map.
    const bool on_map = map_rect_.left < mouse.x && mouse.x < map_rect_.right && map_rect_.top < mouse.y &&
                        mouse.y < map_rect_.bottom;
    // A sea tile counts as nothing, so it is offered for neither selecting nor removing.
    const bool something = (t && t->country_id() != IDS::sea_id) || r || tr || u;
    const std::string three_keys = L("#LEFT_CLICK_TO_DRAW=") + ", " + L("#RIGHT_CLICK_TO_SWITCH=") + ", " +
                                   L("#CYCLE_THROUGH_SPRITES=");
    const std::string two_keys = L("#LEFT_CLICK_TO_DRAW=") + ", " + L("#RIGHT_CLICK_TO_SWITCH=");
    if (!moving_object_) {
      // Left empty on purpose of order: off the map the help hint stays, whatever mode is checked
      // below.
      if (!on_map) {
      } else if (menu_checked(select_item)) {
        bool selected = false;
        MAP_POSITION at;
        at.make(x, y);
        // The list holds positions, so the one under the mouse is wrapped in a MAP_POSITION and
        // compared by value.
        for (const auto& item : *selection_list_) selected = selected || (item && item->is_equal(at));
        if (!something) {
          hint = L("#RIGHT_CLICK_FOR_SELECTION_OPTIONS=");
        } else {
          hint = L(selected ? "#LEFT_CLICK_TO_UNSELECT=" : "#LEFT_CLICK_TO_SELECT=") + ", " +
                 L("#RIGHT_CLICK_FOR_SELECTION_OPTIONS=");
        }
      } else if (menu_checked(remove_item)) {
        hint = something ? L("#LEFT_CLICK_TO_REMOVE=") + ", " + L("#RIGHT_CLICK_TO_CANCEL=")
                         : L("#RIGHT_CLICK_TO_CANCEL_REMOVE=");
      } else if (menu_checked(tile_layer_item)) {
        // Sea tiles offer drawing and switching; the hint to cycle through sprites is added for
        // country tiles.
        if (t) hint = t->country_id() == IDS::sea_id ? two_keys : three_keys;
      } else if (menu_checked(river_layer_item) || menu_checked(terrain_layer_item)) {
        if (tr) {
          hint = three_keys;
        } else if (ct && ct->country_id() != IDS::sea_id) {
          hint = L("#LEFT_CLICK_TO_DRAW=");
        }
      } else if (menu_checked(resource_layer_item)) {
        // No brush picked: no draw hint.
        const auto* brush = dynamic_cast<const GAME_OBJECT*>(last_sprite_selected_.get());
        if (r) {
          // An existing resource can be drawn over, switched or cycled. On an empty land tile the
          // hint needs a brush whose type id equals that of the tile, as a water resource does not
          // fit a land tile.
          hint = three_keys;
        } else if (ct && ct->country_id() != IDS::sea_id && brush && ct->type_id() == brush->type_id()) {
          hint = L("#LEFT_CLICK_TO_DRAW=");
        }
      } else if (menu_checked(unit_layer_item)) {
        if (unit_placeable(dynamic_cast<const UNIT*>(last_sprite_selected_.get()), x, y)) {
          hint = L("#LEFT_CLICK_TO_DRAW=");
          // Placing is possible only where no unit stands, so the fields below would show just
          // owner and controller. Setting r makes them name the resource under the future unit
          // instead.
          r = MAP_CAMPAIGN_VIEW::resource(campaign, x, y);
        }
      }
    } else if (selection_list_ && !selection_list_->is_empty()) {
      // While an object is moved, the first entry of the selection is the place it comes from.
      const auto* s = dynamic_cast<const MAP_POSITION*>(selection_list_->first().get());
      if (s) {
        const ANY* moved = layer_object(s->x(), s->y());
        // From here on r and tr stand for the object being moved, so the fields below name what is
        // carried and not what lies under the mouse.
        r = dynamic_cast<const RESOURCE*>(moved);
        tr = r ? nullptr : dynamic_cast<const TERRAIN*>(moved);
        const UNIT* mu = dynamic_cast<const UNIT*>(moved);
        const TILE* cs = MAP_CAMPAIGN_VIEW::tile(campaign, s->x(), s->y());
        bool movable = false;
        // The target must be on the map and hold nothing on the edited layer.
        if (ct && !here) {
          if (mu) {
            const COUNTRY* k = MAP_CAMPAIGN_VIEW::country(campaign, mu->country_id());
            const COUNTRY* o = MAP_CAMPAIGN_VIEW::country(campaign, ct->country_id());
            const bool land = mu->type_id() == TYPE::land_type_id &&
                              (ct->type_id() == TYPE::land_type_id || ct->type_id() == TYPE::land_and_water_type_id) &&
                              (ct->country_id() == mu->country_id() ||
                               ((o && (o->activation() == ALIGN::full_activation || o->annexed())) && k &&
                                k->activation() == ALIGN::full_activation));
            // A unit whose country is missing, surrendered or annexed gets no move from this rule.
            // Otherwise the land rule is the one of unit_placeable, and a naval unit needs a water
            // tile.
            movable = k && !k->surrendered() && !k->annexed() &&
                      (land || (mu->type_id() == TYPE::water_type_id && ct->type_id() == TYPE::water_type_id));
          }
          if (!movable && !r && tr) movable = ct->type_id() == tr->type_id();
          // A capital is refused here even when the type ids match, so it is left to the next
          // test, which wants the target in the same country as the source tile.
          if (!movable && r) movable = ct->type_id() == r->type_id() && r->id() != RES::capital_id;
          if (!movable && cs) movable = ct->country_id() == cs->country_id();
        }
        // An occupied target offers cancelling alone, whatever the tests above found.
        hint = here || !movable ? L("#RIGHT_CLICK_TO_CANCEL_MOVE=")
                                : L("#LEFT_CLICK_DESTINATION_TILE=") + ", " + L("#RIGHT_CLICK_TO_CANCEL=");
      }
    }

    if (ct) {
      const std::int32_t c = ct->country_id();
      const COUNTRY* kc = MAP_CAMPAIGN_VIEW::country(campaign, c);
      p1 += " " + name_of(movement_type_names(), ct->type_id());
      const std::string owner = L("#OWNER=") + ":  " + name_of(country_names(), c);
      if (!kc) {
        p2 = owner;
      } else if (kc->annexed()) {
        p2 = owner + " (" + L("#ANNEXED=") + ")";
      } else if (kc->surrendered()) {
        p2 = owner + " (" + L("#SURRENDERED=") + ")";
      } else {
        // Alignment 1 with activation 60 adds the #PA_AXIS= text, a colon and 60% in brackets.
        p2 = owner + " (" + name_of(political_alignment_names(), kc->alignment()) + ":" +
             std::to_string(kc->activation()) + "%)";
      }
      p3 = L("#CONTROLLER=") + ":  " + name_of(country_names(), ct->control_id());
    }
    // Without a tile the id falls back to 0, which the country table names as the sea.
    const std::int32_t owner_id = ct ? ct->country_id() : 0;
    // An object replaces the owner and controller texts set above. The country in brackets is the
    // owner of the tile at (x, y), which during a move is the target and not the source.
    if (r) {
      p2 = name_of(resource_names(), r->id()) + " (" + name_of(country_names(), owner_id) + ")";
      p3 = r->name();
    } else if (tr) {
      p2 = name_of(terrain_names(), tr->id()) + " (" + name_of(country_names(), owner_id) + ")";
      p3 = tr->name();
    } else if (u) {
      const std::string country = name_of(country_names(), u->country_id());
      // A major country is named alone; for the others the controlling country follows after a
      // colon.
      p2 = name_of(unit_names(), u->id()) + " (" +
           (COUNTRY_ID_CONSTANTS::is_major_country_id(u->country_id())
                ? country
                : country + ":" + name_of(country_names(), u->control_id())) +
           ")";
      const std::string experience = L("#EXPERIENCE=") + "=" + format_g(static_cast<float>(u->experience()));
      const auto* land = dynamic_cast<const LAND_UNIT*>(u);
      if (land && u->id() == U::hq_id) {
        // The last bracket stays open so that the entrenchment can follow inside it. A
        // headquarters named A with rating 7, experience 1 and entrenchment 2 gives "A(7)
        // (Experience=1 : Entrenchment=2)" with English texts.
        p3 = u->name() + "(" + std::to_string(land->hq_rating()) + ") (" + experience;
      } else {
        p3 = u->name() + " (" + experience;
      }
      if (land) p3 += " : " + L("#ENTRENCHMENT=") + "=" + std::to_string(land->entrenchment());
      p3 += ")";
    }
    // While updating_ is set the texts are worked out but the status bar is left as it is.
    if (updating_) return;
    show_status_hint(hint);
    status_bar_->set_text(1, p1);
    status_bar_->set_text(2, p2);
    status_bar_->set_text(3, p3);
  } catch (...) {
    rescue("draw_map_position_text_to_screen");
  }
}

// Remembers the text as well as showing it, which is how show_status_hint knows that the notice is
// still up.
void COMPOSITE_EDITOR_WINDOW::show_status_notice(const std::string& text) {
  status_notice_ = text;
  status_bar_->set_text(0, text);
}

// Does nothing while field 0 still shows the notice, so mouse moves and scroll steps do not wipe
// it out.
void COMPOSITE_EDITOR_WINDOW::show_status_hint(const std::string& hint) {
  // A notice that another message has replaced holds nothing any more.
  if (!status_notice_.empty() && status_bar_->text(0) == status_notice_) return;
  // Forgotten at this point, so that the same words put in field 0 later by another message do not
  // block hints.
  status_notice_.clear();
  status_bar_->set_text(0, hint);
}

}  // namespace qv7::editor
