// Compiled event lists, field by field.

#include <gtest/gtest.h>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/activation_1_condition_event_struct.hpp"
#include "common/model/activation_1_event.hpp"
#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/activation_2_event.hpp"
#include "common/model/activation_3_event.hpp"
#include "common/model/activation_event_struct.hpp"
#include "common/model/annexation_event.hpp"
#include "common/model/campaign.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/free_unit_event.hpp"
#include "common/model/map_position.hpp"
#include "common/model/naval_loop_event.hpp"
#include "common/model/partisan_event.hpp"
#include "common/model/resource_event.hpp"
#include "common/model/supply_event.hpp"
#include "common/model/supply_event_struct.hpp"
#include "common/model/surrender_event.hpp"
#include "common/model/territory_event.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_event.hpp"
#include "common/model/variable_condition_event_struct.hpp"
#include "common/model/victory_event.hpp"
#include "common/model/war_entry_event.hpp"
#include "common/scripts/activation_1_script.hpp"
#include "common/scripts/activation_2_script.hpp"
#include "common/scripts/activation_3_script.hpp"
#include "common/scripts/annexation_script.hpp"
#include "common/scripts/convoy_script.hpp"
#include "common/scripts/free_unit_script.hpp"
#include "common/scripts/naval_loop_script.hpp"
#include "common/scripts/partisan_script.hpp"
#include "common/scripts/resource_script.hpp"
#include "common/scripts/script_campaign_context.hpp"
#include "common/scripts/supply_script.hpp"
#include "common/scripts/surrender_script.hpp"
#include "common/scripts/territory_script.hpp"
#include "common/scripts/unit_script.hpp"
#include "common/scripts/victory_script.hpp"
#include "common/scripts/war_entry_script.hpp"
#include "tests/scripts/script_test_support.hpp"

namespace qv7::test {
namespace {

// Each test passes the text of one or more blocks to a script class through the compile helper,
// then reads the events back from the campaign's lists and compares them with the values in the
// text. A test keeps one campaign throughout, and each kind of script fills a list of its own
// there. Positions are compared as x,y pairs through xy, whose first form casts a general list
// item and throws std::bad_cast if the item is something else. The last test mixes good and
// unreadable blocks to show what stays, what is dropped and how it is noted.
std::pair<int, int> xy(const ref<ANY>& item) {
  const auto& p = dynamic_cast<const MAP_POSITION&>(*item);
  return {p.x(), p.y()};
}
// Positions held by their own type need no cast, and overload resolution picks this form for them.
// Neither form checks for null, so a position that may be missing has to be compared with nullptr
// instead.
std::pair<int, int> xy(const ref<MAP_POSITION>& p) { return {p->x(), p->y()}; }

TEST(ScriptExtraction, ConvoyFieldByField) {
  const ref<CAMPAIGN> campaign = script_campaign();
  // The line before the first { belongs to no block and is passed over without making the compile
  // fail. A text value is all that follows the equals sign: "#NAME= Convoy" gives " Convoy" with
  // its space, while "#POPUP=Text" gives "Text".
  const std::string text = "free text between blocks\n" + script({{"#NAME= Convoy",
                                                                   "#POPUP=Text",
                                                                   "#FLAG= 1",
                                                                   "#TYPE= 2",
                                                                   "#AI= 1",
                                                                   "#COUNTRY_ID= 10",
                                                                   "#TRANSFER_ID= 2",
                                                                   "#COUNTRY_ID_TRIGGER= 50",
                                                                   "#TRANSFER_ID_TRIGGER= 60",
                                                                   "#PERCENTAGE= 30",
                                                                   "#MAX_PERCENTAGE= 150",
                                                                   "#SPRING_REDUCTION= 1",
                                                                   "#SUMMER_REDUCTION= 2",
                                                                   "#FALL_REDUCTION= 3",
                                                                   "#WINTER_REDUCTION= 4",
                                                                   "#SOURCE_PORT= 6,4",
                                                                   "#DESTINATION_PORT= 4,2",
                                                                   "#WAYPOINT= 8,4",
                                                                   "#SOURCE_PORT= 4,2",
                                                                   "#WAYPOINT= 9, 4",
                                                                   "#WAYPOINT= 8,2"}});
  ASSERT_TRUE(compile<CONVOY_SCRIPT>(campaign, text));
  const auto& list = *campaign->convoy_event_list();
  // The event is reached through first(), so a wrong count has to end the test here; an EXPECT
  // would carry on to the dereference.
  ASSERT_EQ(list.count(), 1);
  const CONVOY_EVENT& e = *list.first();
  EXPECT_EQ(e.name(), " Convoy");
  EXPECT_EQ(e.popup(), "Text");
  EXPECT_TRUE(e.flag());
  EXPECT_EQ(e.type(), 2);
  EXPECT_EQ(e.ai(), 1);
  EXPECT_EQ(e.country_id(), 10);
  EXPECT_EQ(e.transfer_id(), 2);
  EXPECT_EQ(e.country_id_trigger(), 50);
  // The block has no plain #TRIGGER= line. The answer is the 50 of #COUNTRY_ID_TRIGGER=, not the
  // 60 of #TRANSFER_ID_TRIGGER=.
  EXPECT_EQ(e.trigger(), 50);
  EXPECT_EQ(e.transfer_id_trigger(), 60);
  EXPECT_EQ(e.percentage(), 30);
  EXPECT_EQ(e.max_percentage(), 150);
  // #SOURCE_PORT= stands twice in the block, first with 6,4 and later with 4,2. The first line
  // counts, and the later one is dropped without failing the compile.
  EXPECT_EQ(xy(e.source_position()), std::make_pair(6, 4));
  EXPECT_EQ(xy(e.destination_position()), std::make_pair(4, 2));
  // The season array is numbered from 1, in the order spring, summer, fall, winter.
  const auto& seasons = *e.season_decrease_array();
  EXPECT_EQ(seasons.lower(), 1);
  // Folding the four values into one number checks both the values and their order: 1 * 1000 + 2 *
  // 100 + 3 * 10 + 4 = 1234. Spring and summer swapped would give 2134.
  EXPECT_EQ(seasons.item(1) * 1000 + seasons.item(2) * 100 + seasons.item(3) * 10 + seasons.item(4), 1234);
  // #WAYPOINT= may repeat, so its three lines are all kept in file order, although a second
  // #SOURCE_PORT= stands between the first and the second. i_th counts from 1, and the space in
  // "9, 4" makes no difference to the number.
  ASSERT_EQ(e.list()->count(), 3);
  EXPECT_EQ(xy(e.list()->i_th(1)), std::make_pair(8, 4));
  EXPECT_EQ(xy(e.list()->i_th(2)), std::make_pair(9, 4));
  EXPECT_EQ(xy(e.list()->i_th(3)), std::make_pair(8, 2));
}

TEST(ScriptExtraction, SurrenderPartisanAndNavalLoop) {
  const ref<CAMPAIGN> campaign = script_campaign();
  // Two blocks in one text must give two events in the order they are written, which is why
  // first() is compared with " A" and last() with " Second".
  ASSERT_TRUE(compile<SURRENDER_SCRIPT>(
      campaign,
      script({{"#NAME= A", "#POPUP= B", "#FLAG= 0", "#TYPE= 1", "#AI= 2", "#COUNTRY_ID= 2", "#COUNTRY_ID= 3",
               "#TRANSFER_ID= 2", "#SURRENDERED_TO= 1", "#TRIGGER= 7", "#MAP_POSITION= 2,2", "#MAP_POSITION= 3,3"},
              {"#NAME= Second", "#POPUP= p", "#FLAG= 1", "#TYPE= 0", "#AI= 0", "#COUNTRY_ID= 2", "#TRANSFER_ID= 2",
               "#SURRENDERED_TO= 2", "#TRIGGER= 100", "#MAP_POSITION= 0,0"}})));
  const auto& surrenders = *campaign->surrender_event_list();
  ASSERT_EQ(surrenders.count(), 2);
  const SURRENDER_EVENT& s = *surrenders.first();
  EXPECT_EQ(s.name(), " A");
  // The flag is written as a number and read as a bool, 0 giving false; type and ai stay numbers.
  EXPECT_FALSE(s.flag());
  EXPECT_EQ(s.type(), 1);
  EXPECT_EQ(s.ai(), 2);
  EXPECT_EQ(s.country_id(), 2);  // the first of two lines counts
  EXPECT_EQ(s.transfer_id(), 2);
  EXPECT_EQ(s.surrendered_to(), 1);
  EXPECT_EQ(s.trigger(), 7);
  // Unlike #COUNTRY_ID=, #MAP_POSITION= may repeat, so both lines become items. Checking item 2
  // shows that the second line, 3,3, was neither dropped nor put first.
  ASSERT_EQ(s.list()->count(), 2);
  EXPECT_EQ(xy(s.list()->i_th(2)), std::make_pair(3, 3));
  EXPECT_EQ(surrenders.last()->name(), " Second");

  ASSERT_TRUE(compile<PARTISAN_SCRIPT>(
      campaign, script({{"#NAME= P", "#POPUP= p", "#FLAG= 1", "#TYPE= 0", "#AI= 0", "#COUNTRY_ID= 2", "#TRIGGER= 50",
                         "#PARTISAN_FLAG= 3", "#ADD_UNIT= 1", "#DISRUPTION_RANGE= 10", "#MAP_POSITION= 1,1",
                         "#MAP_POSITION= 2,4"}})));
  // first() is dereferenced without a count check, so the ASSERT_TRUE above is what ends the test
  // when the block does not compile.
  const PARTISAN_EVENT& p = *campaign->partisan_event_list()->first();
  EXPECT_TRUE(p.add_unit());
  // No line of the block is called restricted, so this false is what an event answers when
  // #PARTISAN_FLAG= is 3 and #ADD_UNIT= is 1.
  EXPECT_FALSE(p.restricted());
  EXPECT_EQ(p.partisan_flag(), 3);
  EXPECT_EQ(p.range(), 10);
  EXPECT_EQ(p.list()->count(), 2);

  ASSERT_TRUE(compile<NAVAL_LOOP_SCRIPT>(
      campaign, script({{"#NAME= L", "#POPUP= p", "#FLAG= 0", "#TYPE= 1", "#AI= 2", "#COUNTRY_ID= 6", "#TRIGGER= 100",
                         "#DELAY= 2", "#FAILED_DELAY= 3", "#START_POSITION= 8,1", "#FINISH_POSITION= 9,2",
                         "#START_POSITION= 8, 3", "#FINISH_POSITION= 8,6"}})));
  const NAVAL_LOOP_EVENT& n = *campaign->naval_loop_event_list()->first();
  EXPECT_EQ(n.delay(), 2);
  EXPECT_EQ(n.failed_delay(), 3);
  // Start and finish positions alternate in the text but go to two lists, list() for the starts
  // and finish_list() for the finishes, each in file order. The same index in both therefore leads
  // to lines written as a pair: item 2 is 8,3 in one and 8,6 in the other.
  ASSERT_EQ(n.list()->count(), 2);
  EXPECT_EQ(xy(n.list()->i_th(2)), std::make_pair(8, 3));
  ASSERT_EQ(n.finish_list()->count(), 2);
  EXPECT_EQ(xy(n.finish_list()->i_th(2)), std::make_pair(8, 6));
}

TEST(ScriptExtraction, ActivationsAndAnnexation) {
  const ref<CAMPAIGN> campaign = script_campaign();
  ASSERT_TRUE(compile<ACTIVATION_1_SCRIPT>(
      campaign, script({{"#NAME= A", "#POPUP= p", "#FLAG= 1", "#TYPE= 2", "#AI= 0", "#COUNTRY_ID= 10", "#TRIGGER= 100",
                         "#ACTIVATION= [10, 5] [2]", "#ACTIVATION= [0, 0] [0]", "#CONDITION= 3 [1] [2]"}})));
  const ACTIVATION_1_EVENT& a1 = *campaign->activation_1_event_list()->first();
  // The first #ACTIVATION= line counts, so [10, 5] [2] is kept and [0, 0] [0] is dropped. The
  // bounds stay as written: a min of 10 above a max of 5 is neither swapped nor refused, so code
  // that uses the range cannot count on min being the smaller.
  EXPECT_EQ(a1.activation()->min(), 10);
  EXPECT_EQ(a1.activation()->max(), 5);
  EXPECT_EQ(a1.activation()->alignment(), 2);
  // "3 [1] [2]" is read from left to right as country 3, political event 1 and alignment 2. The
  // condition has an accessor of its own, and list() stays empty for this event.
  EXPECT_EQ(a1.condition()->country_id(), 3);
  EXPECT_EQ(a1.condition()->political_event(), 1);
  EXPECT_EQ(a1.condition()->alignment(), 2);
  EXPECT_TRUE(a1.list()->is_empty());

  ASSERT_TRUE(compile<ACTIVATION_2_SCRIPT>(
      campaign,
      script({{"#NAME= A", "#POPUP= p", "#FLAG= 0", "#TYPE= 2", "#AI= 0", "#COUNTRY_ID= 10", "#TRIGGER= 100",
               "#DATE= 1940/5/10", "#ACTIVATION= [0, 100] [1]", "#VARIABLE_CONDITION= 5 [1] [50] [0]",
               "#CONDITION_POSITION= 2,2 [0, 3] [1, 4] [2] [0]", "#VARIABLE_CONDITION= 8 [2] [100] [1]",
               "#CONDITION_POSITION= 3,4 [1, 2] [3, 4] [1] [9]", "#CONDITION_POSITION= 5,6 [0, 0] [0, 0] [0] [45]"}})));
  const ACTIVATION_2_EVENT& a2 = *campaign->activation_2_event_list()->first();
  // The month and day come back with two digits however they were written, so 1940/5/10 is
  // compared as 1940/05/10.
  EXPECT_EQ(a2.date()->text(), "1940/05/10");
  // Two repeating keys are mixed in the block and sorted into two lists: the two variable
  // conditions go to variable_condition_list(), the three condition positions to list().
  ASSERT_EQ(a2.variable_condition_list()->count(), 2);
  const VARIABLE_CONDITION_EVENT_STRUCT& v1 = *a2.variable_condition_list()->first();
  // The tuple compares the four parts of "5 [1] [50] [0]" at once: country 5, alignment 1,
  // activation 50 and flag false.
  EXPECT_EQ(std::make_tuple(v1.country_id(), v1.alignment(), v1.activation(), v1.flag()),
            std::make_tuple(5, 1, 50, false));
  EXPECT_TRUE(a2.variable_condition_list()->last()->flag());
  ASSERT_EQ(a2.list()->count(), 3);
  // The items of list() have to be cast before their own fields can be read, and the reference
  // cast throws if an item is of another class. Item 2 has numbers that tell its fields apart:
  // "3,4 [1, 2] [3, 4] [1] [9]" means distance 1 to 2, units 3 to 4, alignment 1 and country 9.
  const auto& c2 = dynamic_cast<const ACTIVATION_2_CONDITION_EVENT_STRUCT&>(*a2.list()->i_th(2));
  EXPECT_EQ(xy(c2.map_position()), std::make_pair(3, 4));
  EXPECT_EQ(std::make_tuple(c2.min_distance(), c2.max_distance(), c2.min_units(), c2.max_units(), c2.alignment(),
                            c2.country_id()),
            std::make_tuple(1, 2, 3, 4, 1, 9));

  ASSERT_TRUE(compile<ANNEXATION_SCRIPT>(
      campaign, script({{"#NAME= A", "#POPUP= p", "#FLAG= 1", "#TYPE= 0", "#AI= 0", "#COUNTRY_ID= 12",
                         "#TRANSFER_ID= 2", "#TRIGGER= 0", "#DATE= 1939/9/1"}})));
  const ANNEXATION_EVENT& an = *campaign->annexation_event_list()->first();
  // A trigger of 0 is a valid value in this block and does not count as missing. With no repeating
  // key in the text, list() still answers a list, an empty one.
  EXPECT_EQ(an.date()->text(), "1939/09/01");
  EXPECT_EQ(an.transfer_id(), 2);
  EXPECT_TRUE(an.list()->is_empty());
}

TEST(ScriptExtraction, UnitsAreScrambledUnitsOfTheBlocksCountry) {
  const ref<CAMPAIGN> campaign = script_campaign();
  ASSERT_TRUE(compile<UNIT_SCRIPT>(
      campaign, script({{"#NAME= U", "#POPUP= p", "#FLAG= 0", "#TYPE= 0", "#AI= 0", "#COUNTRY_ID= 2", "#TRIGGER= 5",
                         "#DESTINATION_RESOURCE= 2,2", "#UNIT= 2 [10] [1.5] [3rd Army]", "#DATE= 1940/1/1",
                         "#CONDITION_POSITION= 4,3 [0, 3] [1, 5] [1]", "#UNIT= 1 [7] [1e0] [ Name ]",
                         "#UNIT= 8 [3] [0] []", "#DESTINATION_RESOURCE= 4,2"}})));
  const UNIT_EVENT& e = *campaign->unit_event_list()->first();
  // The first #DESTINATION_RESOURCE= line, 2,2, becomes the event's position, and the 4,2 at the
  // end of the block is ignored. Supply events keep both such lines as list items, so whether a
  // key may repeat depends on the kind of script.
  EXPECT_EQ(xy(e.map_position()), std::make_pair(2, 2));
  EXPECT_FALSE(e.full_research());
  ASSERT_EQ(e.unit_list()->count(), 3);
  const UNIT& first = *e.unit_list()->first();
  // typeid asks for exactly UNIT, where a successful cast would also let a derived class through.
  EXPECT_EQ(typeid(first), typeid(UNIT));
  EXPECT_EQ(first.type_id(), 0);
  EXPECT_EQ(first.id(), 2);
  // In "2 [10] [1.5] [3rd Army]" the 2 is the unit's id, followed by strength, experience and
  // name. No country stands in the line: both the country and the control id are taken from the
  // block's #COUNTRY_ID=, which is 2 as well.
  EXPECT_EQ(first.country_id(), 2);
  EXPECT_EQ(first.control_id(), 2);
  EXPECT_EQ(first.index(), 1);
  EXPECT_EQ(first.strength(), 10);
  EXPECT_FLOAT_EQ(first.experience(), 1.5f);
  EXPECT_EQ(first.name(), "3rd Army");
  // The name is taken from its brackets unchanged: [ Name ] keeps both spaces, and [] gives an
  // empty name instead of making the line unreadable. Experience may be written with an exponent,
  // so 1e0 is 1.0.
  EXPECT_EQ(e.unit_list()->i_th(2)->name(), " Name ");
  EXPECT_FLOAT_EQ(e.unit_list()->i_th(2)->experience(), 1.0f);
  EXPECT_EQ(e.unit_list()->i_th(3)->name(), "");
  ASSERT_EQ(e.list()->count(), 1);
  const auto& c = dynamic_cast<const ACTIVATION_2_CONDITION_EVENT_STRUCT&>(*e.list()->first());
  // This position has three bracket groups where the activation 2 lines have four. The group for
  // the country is absent, and country_id() answers 0.
  EXPECT_EQ(
      std::make_tuple(c.min_distance(), c.max_distance(), c.min_units(), c.max_units(), c.alignment(), c.country_id()),
      std::make_tuple(0, 3, 1, 5, 1, 0));
}

TEST(ScriptExtraction, SupplyWithAndWithoutSource) {
  const ref<CAMPAIGN> campaign = script_campaign();
  const LINES v{"#NAME= S",
                "#POPUP= p",
                "#FLAG= 0",
                "#TYPE= 0",
                "#AI= 0",
                "#COUNTRY_ID= 2",
                "#TRIGGER= 5",
                "#SEASON_FLAG= 4",
                "#DATE= 1940/1/1",
                "#SOURCE_POSITION= 5,5 [14]",
                "#DESTINATION_RESOURCE= 2,2 [0, 10]",
                "#DESTINATION_RESOURCE= 4,2 [7, 2]"};
  // The second block differs from the first only in giving #SOURCE_POSITION= no value. It still
  // compiles and leaves map_position() null, so whoever reads a supply event has to test the
  // position before using it.
  ASSERT_TRUE(compile<SUPPLY_SCRIPT>(campaign, script({v, with(v, "#SOURCE_POSITION=", "")})));
  const auto& list = *campaign->supply_event_list();
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(xy(list.first()->map_position()), std::make_pair(5, 5));
  // "5,5 [14]" fills two fields, the position and the unit id.
  EXPECT_EQ(list.first()->unit_id(), 14);
  EXPECT_EQ(list.first()->season_flag(), 4);
  EXPECT_EQ(list.last()->map_position(), nullptr);
  ASSERT_EQ(list.first()->list()->count(), 2);
  const auto& d = dynamic_cast<const SUPPLY_EVENT_STRUCT&>(*list.first()->list()->last());
  // As with the activation bounds, [7, 2] is stored in the written order, with min 7 and max 2.
  EXPECT_EQ(std::make_tuple(d.map_position()->x(), d.map_position()->y(), d.min(), d.max()),
            std::make_tuple(4, 2, 7, 2));
}

TEST(ScriptExtraction, TheOtherKinds) {
  const ref<CAMPAIGN> campaign = script_campaign();
  ASSERT_TRUE(compile<ACTIVATION_3_SCRIPT>(
      campaign, script({{"#NAME= A", "#POPUP= p", "#FLAG= 1", "#TYPE= 1", "#AI= 2", "#COUNTRY_ID= 10", "#TRIGGER= 9",
                         "#DATE= 1941/6/22", "#ACTIVATION= [10,60][1]", "#VARIABLE_CONDITION= 8 [2] [100] [1]"}})));
  const ACTIVATION_3_EVENT& a3 = *campaign->activation_3_event_list()->first();
  EXPECT_EQ(a3.date()->text(), "1941/06/22");
  // Bracket groups need no space between them or after the comma: "[10,60][1]" gives 10, 60 and 1.
  EXPECT_EQ(std::make_tuple(a3.activation()->min(), a3.activation()->max(), a3.activation()->alignment()),
            std::make_tuple(10, 60, 1));
  // Here the variable conditions are the items of list() itself, while activation 2 keeps them in
  // variable_condition_list() and uses list() for positions.
  ASSERT_EQ(a3.list()->count(), 1);
  const auto& v = dynamic_cast<const VARIABLE_CONDITION_EVENT_STRUCT&>(*a3.list()->first());
  EXPECT_EQ(std::make_tuple(v.country_id(), v.alignment(), v.activation(), v.flag()), std::make_tuple(8, 2, 100, true));

  ASSERT_TRUE(compile<FREE_UNIT_SCRIPT>(
      campaign, script({{"#NAME= F", "#POPUP= p", "#FLAG= 0", "#TYPE= 0", "#AI= 1", "#COUNTRY_ID= 10",
                         "#TRANSFER_ID= 2", "#TRIGGER= 5", "#LAND_PERCENTAGE= 100", "#NAVAL_PERCENTAGE= 0"}})));
  const FREE_UNIT_EVENT& f = *campaign->free_unit_event_list()->first();
  EXPECT_EQ(std::make_tuple(f.country_id(), f.transfer_id(), f.trigger(), f.land_percentage(), f.naval_percentage()),
            std::make_tuple(10, 2, 5, 100, 0));
  EXPECT_TRUE(f.list()->is_empty());

  ASSERT_TRUE(compile<RESOURCE_SCRIPT>(
      campaign, script({{"#NAME= R", "#POPUP= p", "#FLAG= 0", "#TYPE= 0", "#AI= 0", "#COUNTRY_ID= 2", "#TRIGGER= 10",
                         "#DATE= 1939/09/01", "#RESOURCE= 2,2", "#TRIGGER_RESOURCE= 4,2", "#RESOURCE= 0,0"}})));
  const RESOURCE_EVENT& r = *campaign->resource_event_list()->first();
  // #RESOURCE= and #TRIGGER_RESOURCE= lines are mixed in the text but kept in separate lists. 0,0
  // is stored like any other position and not taken for an absent one.
  ASSERT_EQ(r.list()->count(), 2);
  EXPECT_EQ(xy(r.list()->i_th(2)), std::make_pair(0, 0));
  ASSERT_EQ(r.trigger_list()->count(), 1);
  EXPECT_EQ(xy(r.trigger_list()->first()), std::make_pair(4, 2));

  ASSERT_TRUE(compile<TERRITORY_SCRIPT>(
      campaign, script({{"#NAME= T", "#POPUP= p", "#FLAG= 0", "#TYPE= 0", "#AI= 0", "#COUNTRY_ID= 10",
                         "#TRANSFER_ID= 3", "#TRIGGER= 5", "#DATE= 1940/1/1", "#MAP_POSITION= 6,2"}})));
  const TERRITORY_EVENT& t = *campaign->territory_event_list()->first();
  EXPECT_EQ(std::make_tuple(t.country_id(), t.transfer_id()), std::make_tuple(10, 3));
  EXPECT_EQ(xy(t.list()->first()), std::make_pair(6, 2));

  ASSERT_TRUE(compile<VICTORY_SCRIPT>(
      campaign, script({{"#NAME= V", "#POPUP= p", "#FLAG= 0", "#TYPE= 0", "#AI= 0", "#TRIGGER= 100", "#ALIGNMENT= 2",
                         "#DATE= 1945/5/8", "#MAP_POSITION= 2,2", "#MAP_POSITION= 9,1"}})));
  const VICTORY_EVENT& vi = *campaign->victory_event_list()->first();
  // A victory block compiles without #COUNTRY_ID=; it carries #ALIGNMENT= instead.
  EXPECT_EQ(vi.alignment(), 2);
  EXPECT_EQ(vi.list()->count(), 2);

  ASSERT_TRUE(compile<WAR_ENTRY_SCRIPT>(
      campaign, script({{"#NAME= W", "#POPUP= p", "#FLAG= 0", "#TYPE= 0", "#AI= 0", "#COUNTRY_ID= 10", "#TRIGGER= 100",
                         "#ALIGNMENT= 1", "#DATE= 1941/06/22", "#VARIABLE_CONDITION= 5 [1] [75] [0]",
                         "#VARIABLE_CONDITION= 3 [2] [10] [1]"}})));
  const WAR_ENTRY_EVENT& w = *campaign->war_entry_event_list()->first();
  EXPECT_EQ(w.alignment(), 1);
  ASSERT_EQ(w.list()->count(), 2);
  // Only the second condition has flag 1, so a true flag on the last item also shows that file
  // order is kept.
  EXPECT_TRUE(dynamic_cast<const VARIABLE_CONDITION_EVENT_STRUCT&>(*w.list()->last()).flag());
}

TEST(ScriptExtraction, UnreadableBlocksAreLeftOutAndTheListReplacedWhole) {
  const ref<CAMPAIGN> campaign = script_campaign();
  const LINES v{"#NAME= A",        "#POPUP= p",       "#FLAG= 1",    "#TYPE= 0",       "#AI= 0",
                "#COUNTRY_ID= 12", "#TRANSFER_ID= 2", "#TRIGGER= 0", "#DATE= 1939/9/1"};
  // Two events are put in the list first, so that the compile further down can show that old
  // events are replaced and not added to.
  ASSERT_TRUE(compile<ANNEXATION_SCRIPT>(campaign, script({v, v})));
  const ref<GAME_LIST<ref<ANNEXATION_EVENT>>> list = campaign->annexation_event_list();
  ASSERT_EQ(list->count(), 2);

  SCRIPT_CAMPAIGN_CONTEXT notes(campaign);
  const std::string text =
      script({without(v, "#AI="), with(v, "#DATE=", "1939/2/30"), with(v, "#NAME=", "kept")}) + "}\n{\n#NAME= open\n";
  // The answer is false because something was left out, yet the readable third block still becomes
  // an event. False does not mean that the list was left alone.
  EXPECT_FALSE(compile<ANNEXATION_SCRIPT>(campaign, text, &notes));
  EXPECT_EQ(campaign->annexation_event_list(), list);  // the same list object, refilled
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->first()->name(), " kept");
  ASSERT_EQ(notes.problems().size(), 4u);
  // Notes about braces come ahead of notes about the contents of blocks, so block 4 is named
  // before blocks 1 and 2. The number in brackets counts the blocks of the text from 1, including
  // those left out, and is not an index into the list.
  EXPECT_EQ(notes.problems()[0], "x.txt: line 33 closes no block");
  EXPECT_EQ(notes.problems()[1], "x.txt: Annexation Event(4) left out: no } before the end of the file");
  EXPECT_EQ(notes.problems()[2], "x.txt: Annexation Event(1) left out: Could not find #AI=");
  // 1939/2/30 has the form of a date, but February has no 30th day, so the whole block is dropped.
  EXPECT_EQ(notes.problems()[3], "x.txt: Annexation Event(2) left out: #DATE= is not a valid date");

  // Text without a block is no error: the compile succeeds and empties the list, which the
  // reference taken earlier still shows.
  EXPECT_TRUE(compile<ANNEXATION_SCRIPT>(campaign, ""));
  EXPECT_TRUE(list->is_empty());
}

}  // namespace
}  // namespace qv7::test
