// Every message and question the game shows fits its picture: each text the
// game composes for its information and question boxes, filled with the
// longest values it can carry, stays inside the picture the box chooses for
// it, clear of the frame, since a line wider than that is cut off. The table
// names the localization keys of each text; a scan of the game's sources
// finds the keys passed to those boxes, and the two must agree, so that no
// message goes unmeasured.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/dialogs/splashes/information_message_main_dialog.hpp"
#include "game/dialogs/splashes/question_message_main_dialog.hpp"
#include "game/initialization/fonts.hpp"
#include "platform/gfx/font.hpp"
#include "tests/game/scenario.hpp"

namespace qv7::test {
namespace {

namespace fs = std::filesystem;

// Room kept free on each side of a line, within the picture: the frame is
// six pixels wide, and the text should not touch it.
constexpr std::int32_t text_clearance = 12;

// Stand-ins for the values a text carries, replaced by their longest forms.
const std::string price = "<price>";        // production points: at most 9999, their cap
const std::string port = "<port>";          // a network port: at most 65535
const std::string country = "<country>";    // the widest country name
const std::string campaign = "<campaign>";  // the widest shipped campaign's name

// A text is made of pieces: a localization key ("#...="), a stand-in or a
// literal that the game puts between them.
using TEXT = std::vector<std::string>;

struct MESSAGE_TEXTS {
  const char* shown_by;
  bool question;
  TEXT title, line_1, line_2, line_3;
};

// What the game shows in its boxes. Lines that carry no localized text (the
// system's words for a socket's failure, the fault found in a campaign
// folder) are not measured; where such a line stands above a localized one,
// a short one stands for it, which leaves the box its narrower picture.
const std::vector<MESSAGE_TEXTS>& message_texts() {
  static const std::vector<MESSAGE_TEXTS> texts = {
      {"end of turn", true, {"#DONE_TEXT_1="}, {}, {}, {"#DONE_TEXT_2="}},
      {"quit", true, {"#QUIT_TEXT_1="}, {}, {}, {"#QUIT_TEXT_2="}},
      {"e-mail turn saved", false, {"#SAVED_GAME_TEXT_21="}, {"#SAVED_GAME_TEXT_22="}, {"#SAVED_GAME_TEXT_23="}, {}},
      {"transport", true, {"#TRANSPORT_UNIT="}, {}, {},
       {"#TRANSPORT_UNIT_TEXT_1=", " ", price, " ", "#TRANSPORT_UNIT_TEXT_2="}},
      {"amphibious transport", true, {"#AMPHIBIOUS_TRANSPORT_UNIT="}, {}, {},
       {"#AMPHIBIOUS_TRANSPORT_UNIT_TEXT_1=", " ", price, " ", "#AMPHIBIOUS_TRANSPORT_UNIT_TEXT_2="}},
      {"disband", true, {"#DISBAND_UNIT="}, {}, {},
       {"#DISBAND_UNIT_TEXT_1=", " ", price, " ", "#MPP=", "#DISBAND_UNIT_TEXT_2="}},
      {"operational move", true, {"#OPERATIONAL_MOVEMENT="}, {}, {},
       {"#OPERATIONAL_MOVEMENT_TEXT_1=", " ", price, " ", "#OPERATIONAL_MOVEMENT_TEXT_2="}},
      {"saved game refused", false, {"#ERROR="}, {}, {}, {"#SAVED_GAME_TEXT_11="}},
      {"campaign refused", false, {"#ERROR="}, {}, {}, {"#CAMPAIGN_COULD_NOT_BE_LOADED="}},
      {"hosting failed", false, {"#NETWORK_ERROR_4="}, {"#NETWORK_SERVER=", ": ", port}, {}, {}},
      {"peer refused", false, {"#ERROR="}, {}, {}, {"#NETWORK_ERROR_3="}},
      {"no connection to that address", false, {"#ERROR="}, {}, {}, {"#NETWORK_ERROR_2="}},
      {"pause asked", true, {"#NETWORK_TEXT_8="}, {}, {}, {"#NETWORK_TEXT_10="}},
      {"game paused", false, {"#NETWORK_TEXT_15="}, {}, {}, {"#NETWORK_TEXT_17="}},
      {"joiner's time to type over", false, {"#NETWORK_TEXT_21="}, {"#NETWORK_TEXT_22="}, {"#NETWORK_TEXT_23="}, {}},
      {"no place to deploy", false, {"#WARNING="}, {}, {}, {"#PURCHASE_UNIT_TEXT_1="}},
      {"research: too few points", false, {"#WARNING="}, {}, {}, {"#GAME_RESEARCH_WARNING_1="}},
      {"research: area full", false, {"#WARNING="}, {}, {}, {"#GAME_RESEARCH_WARNING_2="}},
      {"research: buy a chit", true, {"#GAME_RESEARCH_TEXT_4="}, {}, {},
       {"#GAME_RESEARCH_TEXT_5=", " ", price, " ", "#GAME_RESEARCH_TEXT_6="}},
      {"research: give a chit back", true, {"#GAME_RESEARCH_TEXT_2="}, {}, {}, {"#GAME_RESEARCH_TEXT_3="}},
      {"diplomacy: buy a chit", true, {"#GAME_DIPLOMACY_TEXT_1="}, {}, {},
       {"#GAME_RESEARCH_TEXT_5=", " ", price, " ", "#GAME_RESEARCH_TEXT_6="}},
      {"war map: already at war", false, {"#WARNING="}, {}, {}, {"#WAR_MAP_DIALOG_TEXT_1="}},
      {"war map: no war on it", false, {"#WARNING="}, {}, {}, {"#WAR_MAP_DIALOG_TEXT_2="}},
      {"war map: declare war", true, {"#WAR_MAP_DIALOG_TEXT_3="}, {}, {},
       {"#WAR_MAP_DIALOG_TEXT_4=", " ", country, "#WAR_MAP_DIALOG_TEXT_5="}},
      {"rename: name taken", false, {"#WARNING="}, {}, {}, {"#RENAME_WARNING="}},
      {"overwrite a saved game", true, {"#SAVED_GAME_TEXT_12="}, {}, {}, {"#SAVED_GAME_TEXT_13="}},
      {"unverified campaign", true, {"#WARNING="}, {"#SAVED_GAME_TEXT_19="}, {"#COUNTRY_DATA_PROCEED="}, {}},
      {"campaign folder missing", false, {"#WARNING="}, {"#SAVED_GAME_TEXT_14=", " _", campaign},
       {"#SAVED_GAME_TEXT_18="}, {}},
      {"customizations refused in a game", false, {"#WARNING="}, {"Could not find campaign.ini"},
       {"#SAVED_GAME_TEXT_18="}, {}},
      {"customizations refused at the start", false, {"#WARNING="}, {"Could not find campaign.ini"},
       {"#NO_CUSTOMIZATION="}, {}},
  };
  return texts;
}

bool is_key(const std::string& piece) { return piece.size() > 2 && piece.front() == '#' && piece.back() == '='; }

std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The end of the call or braced list that opens at `open`, or npos.
std::size_t closing(const std::string& source, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < source.size(); ++i) {
    if (source[i] == '(' || source[i] == '{') ++depth;
    if (source[i] == ')' || source[i] == '}') {
      if (--depth == 0) return i;
    }
  }
  return std::string::npos;
}

// The start of the function around `at`: its head begins a line, unindented.
std::size_t function_start(const std::string& source, std::size_t at) {
  for (std::size_t line = source.rfind('\n', at); line != std::string::npos && line > 0;
       line = source.rfind('\n', line - 1)) {
    const char first = line + 1 < source.size() ? source[line + 1] : '\n';
    if (first != ' ' && first != '\n' && first != '}' && first != '#' && first != '/') return line + 1;
  }
  return 0;
}

void add_keys(const std::string& text, std::set<std::string>& keys) {
  static const std::regex key(R"re("(#[A-Z0-9_]+=)")re");
  for (std::sregex_iterator m(text.begin(), text.end(), key), end; m != end; ++m) keys.insert((*m)[1]);
}

// The keys a source passes to the boxes: those in each call that opens one,
// or that hands a box's texts to a helper that opens one, in each list a
// refusal box is made of, and in the declarations (in the same function) of
// the names such a call passes on.
void add_message_keys(const std::string& source, std::set<std::string>& keys) {
  static const std::regex opening(
      R"(((information|question)_message(_main)?_dialog(\(\)|_)|\bquestion|warning_dialog\(\))->activate_dialog\(|)"
      R"(\b(warn|answered_yes|show_information|end_network_play|file_refusal)\(|REFUSAL_BOX\{|return \{)");
  static const std::regex name(R"(\b[a-z_][a-z0-9_]*\b)");
  for (std::sregex_iterator m(source.begin(), source.end(), opening), end; m != end; ++m) {
    const std::size_t at = static_cast<std::size_t>(m->position());
    const std::size_t head = function_start(source, at);
    const std::string match = m->str();
    // A braced list is a box's only in a function that makes refusal boxes.
    if (match == "return {" && source.compare(head, 12, "REFUSAL_BOX ") != 0) continue;
    const std::size_t open = at + match.size() - 1;
    const std::size_t close = closing(source, open);
    if (close == std::string::npos) continue;
    const std::string call = source.substr(at, close - at + 1);
    add_keys(call, keys);
    const std::string body = source.substr(head, at - head);
    for (std::sregex_iterator n(call.begin(), call.end(), name); n != end; ++n) {
      const std::regex declaration("(std::string|const char\\*) " + n->str() + " = [^;]*;");
      for (std::sregex_iterator d(body.begin(), body.end(), declaration); d != end; ++d) add_keys(d->str(), keys);
    }
  }
}

std::set<std::string> keys_passed_to_message_boxes() {
  std::set<std::string> keys;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(QV7_SOURCE_DIR) / "game")) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".hpp") continue;
    // Only a source that names a box or a refusal can pass texts to one.
    const std::string source = read_file(entry.path());
    if (source.find("message_dialog") != std::string::npos || source.find("message_main_dialog") != std::string::npos ||
        source.find("REFUSAL_BOX") != std::string::npos)
      add_message_keys(source, keys);
  }
  return keys;
}

TEST(MessageTexts, TheTableHoldsEveryKeyTheGamePassesToItsBoxes) {
  std::set<std::string> listed;
  for (const MESSAGE_TEXTS& m : message_texts())
    for (const TEXT* text : {&m.title, &m.line_1, &m.line_2, &m.line_3})
      for (const std::string& piece : *text)
        if (is_key(piece)) listed.insert(piece);
  const std::set<std::string> passed = keys_passed_to_message_boxes();
  for (const std::string& key : passed) EXPECT_TRUE(listed.count(key)) << key << " is shown but not measured";
  for (const std::string& key : listed) EXPECT_TRUE(passed.count(key)) << key << " is measured but never shown";
}

class MessageTextsFit : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(s.start(), -1);
    s.to_main_menu();
  }
  // The widest of the texts by the lines' font.
  std::string widest(const std::vector<std::string>& candidates) {
    std::string best;
    for (const std::string& c : candidates)
      if (game::FONTS::arial_font()->extent(c).x > game::FONTS::arial_font()->extent(best).x) best = c;
    return best;
  }
  std::string filled(const TEXT& text) {
    std::string line;
    for (const std::string& piece : text) {
      if (is_key(piece)) line += s.window().localized_text(piece);
      else if (piece == price) line += "9999";
      else if (piece == port) line += "65535";
      else if (piece == country) line += widest_country;
      else if (piece == campaign) line += widest({"Europe 1939", "Training 1939"});
      else line += piece;
    }
    return line;
  }
  SCENARIO s;
  std::string widest_country;
};

TEST_F(MessageTextsFit, EveryMessageWithItsLongestValuesFitsItsPicture) {
  std::vector<std::string> countries;
  const auto names = s.window().country_names();
  for (std::int32_t id = 1; id <= names->upper(); ++id) countries.push_back(names->item(id));
  widest_country = widest(countries);
  auto information = s.window().information_message_main_dialog();
  auto question = s.window().question_message_main_dialog();
  for (const MESSAGE_TEXTS& m : message_texts()) {
    SCOPED_TRACE(m.shown_by);
    game::GAME_MESSAGE_DIALOG& box = m.question ? static_cast<game::GAME_MESSAGE_DIALOG&>(*question)
                                                : static_cast<game::GAME_MESSAGE_DIALOG&>(*information);
    const std::string title = filled(m.title), line_1 = filled(m.line_1), line_2 = filled(m.line_2),
                      line_3 = filled(m.line_3);
    s.host().set_idle_hook([&](plat::HeadlessHost&) {
      if (!box.is_running()) return;
      const auto fits = [&](const std::string& text, const plat::Rect& rect, const plat::Font& font) {
        if (text.empty()) return;
        // The shadow lies one pixel to the right of the text.
        EXPECT_LE(font.extent(text).x + 1, rect.width() - 2 * text_clearance)
            << "\"" << text << "\" in " << box.picture_name();
      };
      fits(title, box.title_text_rect(), *game::FONTS::arial_16_semibold_font());
      fits(line_1, box.message_1_text_rect(), *game::FONTS::arial_font());
      fits(line_2, box.message_2_text_rect(), *game::FONTS::arial_font());
      fits(line_3, box.message_3_text_rect(), *game::FONTS::arial_font());
      box.close_dialog();
    });
    if (m.question) question->activate_dialog(&s.window(), white, title, line_1, line_2, line_3);
    else information->activate_dialog(&s.window(), white, title, line_1, line_2, line_3);
    s.host().set_idle_hook(nullptr);
    EXPECT_FALSE(box.exists());
  }
}

// The texts joined with a number read as one sentence each: the blanks
// and stops between the pieces are where a reader expects them.
TEST_F(MessageTextsFit, TextsJoinedWithANumberReadAsSentences) {
  const std::vector<std::pair<std::string, std::string>> sentences = {
      {"transport", "A transport costs 9999 MPP. Embark this unit?"},
      {"amphibious transport", "An amphibious transport costs 9999 MPP. Embark this unit?"},
      {"disband", "Disbanding returns 9999 MPP. Do you want to disband this unit?"},
      {"operational move", "This move costs 9999 MPP. Do you want to proceed?"},
      {"research: buy a chit", "Do you want to buy a research chit for 9999 MPP?"},
  };
  for (const auto& [shown_by, sentence] : sentences) {
    for (const MESSAGE_TEXTS& m : message_texts()) {
      if (m.shown_by == shown_by) {
        EXPECT_EQ(filled(m.line_3), sentence);
      }
    }
  }
}

}  // namespace
}  // namespace qv7::test
