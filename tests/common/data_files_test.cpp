/*
 * Exercises the text files, settings, support file lists, error tables, timers and error log
 * against real files in a temporary folder. A test writes a file with exact bytes, passes its path
 * to the class under test and compares the answers, or the bytes read back, with literals. Time
 * comes from a virtual clock or from time points passed as arguments, so periods of a minute pass
 * without waiting. The virtual clock is installed globally through plat::set_clock, and a test
 * that installs one must take it out again before the clock goes out of scope.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/data/application_settings_text.hpp"
#include "common/data/application_support_file_info.hpp"
#include "common/data/application_text.hpp"
#include "common/data/campaign_settings_text.hpp"
#include "common/data/campaign_support_file_info.hpp"
#include "common/data/direct_draw_error_messages.hpp"
#include "common/data/direct_sound_error_messages.hpp"
#include "common/data/error_log.hpp"
#include "common/data/line_bursts.hpp"
#include "platform/core/system_version.hpp"
#include "common/data/glim_delay.hpp"
#include "common/data/glim_timer.hpp"
#include "common/data/text_key_index.hpp"
#include "platform/core/clock.hpp"
#include "tests/support/temp_folder.hpp"

using qv7::test::TempFolder;

namespace {

// Adds nothing of its own; it gives the tests an object on which to call the inherited file
// functions.
struct Files : qv7::TEXT_DIRECTORY_FILE_SUPPORT {};

// A small localization with a key list of its own.
struct SmallText : qv7::LOCALIZATION_TEXT {
  const std::vector<std::string>& localization_keys() const override {
    // Static, because the caller receives a reference that has to outlive the call. #MAY= is
    // listed twice, as some keys are in the game's own list, so the loader must cope with a
    // repeated key.
    static const std::vector<std::string> keys = {"#OK=", "#MPP=", "#SAVE=", "#SAVE_AS=", "#MAY=", "#MAY="};
    return keys;
  }
};

}  // namespace

TEST(TextFiles, LinesKeysAndReplacement) {
  TempFolder temp;
  const std::string file = temp.program() + "qv7.ini";
  // Each line sets up a case: a CRLF ending, a key in the middle of a line, a trailing space, and
  // one key on two lines with different values. Changing the text shifts the expectations below.
  temp.write("qv7.ini", "#GRID= 1\r\nx #GRID= 0 y\n#GRID= 1 \n#TIMER= 5\n#TIMER= 6\n");
  Files f;
  EXPECT_TRUE(f.file_has_line("#GRID= 1", file));  // CRLF line matches
  // Matching is case sensitive.
  EXPECT_FALSE(f.file_has_line("#grid= 1", file));
  EXPECT_FALSE(f.file_has_line("#GRID= 0", file));  // only inside a longer line
  EXPECT_TRUE(f.file_has_key("#GRID= 0", file));
  EXPECT_EQ(f.key_value("#TIMER=", file), std::optional<std::string>(" 5"));  // first line wins, not trimmed
  // The line found is "x #GRID= 0 y", 12 characters long, and the key has 8. The first 8
  // characters of the line are dropped, wherever the key stands in it, which leaves the last four,
  // " 0 y".
  EXPECT_EQ(f.key_value("#GRID= 0", file), std::optional<std::string>(" 0 y"));  // minus count(key) characters
  EXPECT_EQ(f.key_value("#NONE=", file), std::nullopt);
  EXPECT_EQ(f.trimmed_key_value("#GRID=", file), std::optional<std::string>("1"));

  // Replacement works on substrings, not whole lines: the third line changes too although a space
  // follows the match. The CRLF and the plain line feeds stay as they were.
  f.replace_text_in_file("#GRID= 1", "#GRID= 0", file);
  EXPECT_EQ(temp.read("qv7.ini"), "#GRID= 0\r\nx #GRID= 0 y\n#GRID= 0 \n#TIMER= 5\n#TIMER= 6\n");
  // An absent text and an empty one both leave the file as it is; neither raises.
  f.replace_text_in_file("#ABSENT", "x", file);
  f.replace_text_in_file("", "x", file);
  EXPECT_EQ(temp.read("qv7.ini"), "#GRID= 0\r\nx #GRID= 0 y\n#GRID= 0 \n#TIMER= 5\n#TIMER= 6\n");

  const std::string same;
  qv7::STRING_SEARCHER searcher;
  // The searcher is prepared for a pattern before each search that uses a new one, and the same
  // pattern is passed again to the search itself.
  searcher.prepare(same);
  EXPECT_TRUE(f.has_substring(same, same, searcher));
  searcher.prepare("abc");
  EXPECT_FALSE(f.has_substring("ab", "abc", searcher));
  // Positions count from 1. "abc" stands at 3 and 6 in "xxabcabc", and a search that starts at 4
  // passes over the first and gives 6.
  EXPECT_EQ(f.substring_index("xxabcabc", "abc", searcher, 4), 6);

  temp.write("Fall/campaign.ini", "");
  EXPECT_TRUE(f.directory_has_file(temp.program() + "Fall", "campaign.ini"));
  // The name must match in case as well, whatever the host's file system would accept.
  EXPECT_FALSE(f.directory_has_file(temp.program() + "Fall", "Campaign.ini"));
  // A file that cannot be read raises; it is not reported as a line that was not found.
  EXPECT_THROW(f.file_has_line("x", temp.program() + "missing.txt"), std::exception);
}


// The index must answer exactly as a search of the text does, for keys of
// its form and for any other, on texts full of near misses.
TEST(TextFiles, KeyIndexFindsWhatASearchFinds) {
  // Mixes keys of the form "#...=" with others that lack the "#" or the "=", hold a second "#" or
  // contain a line feed. The index has to answer for both sorts.
  std::vector<std::string> keys = {"#A=", "#AB=", "#B=", "#A#B=", "#=", "#", "A=", "#A", "#A==", "#C=", "#A\n="};
  std::vector<std::string> texts = {"", "#A=1\n#A=2\n", "x#A=mid\n#A=line\n", "#A#B=1\n#AB=2\n#B=3\n", "#A\n=1 #C",
                                    "##A==\r\n#=\r#B", "#A"};
  // A fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 random(7);
  const std::string letters = "#=AB\n\r ";
  for (int i = 0; i < 300; ++i) {
    std::string text;
    // Lengths run from 0 to 39. With only eight letters to draw from, "#" and "=" come close
    // together often, which produces many partial and overlapping keys.
    for (std::size_t n = random() % 40; n > 0; --n) text += letters[random() % letters.size()];
    texts.push_back(text);
  }
  // Thousands of keys, most of them repeated: the index compacts itself
  // while it is built and must still keep each key's first position.
  std::string many;
  // 5000 draws from 700 numbers repeat each key about seven times on average. "#C=" is put in
  // once, after 4001 keys, so it is a first position that appears late in the build.
  for (int i = 0; i < 5000; ++i) many += "#K" + std::to_string(random() % 700) + "=\n" + (i == 4000 ? "#C=\n" : "");
  texts.push_back(many);
  // Takes every 99th number from 0 to 693, eight keys in all. One that was not drawn is still a
  // valid case, since both searches must then report npos.
  for (int i = 0; i < 700; i += 99) keys.push_back("#K" + std::to_string(i) + "=");
  for (const std::string& text : texts) {
    const qv7::TEXT_KEY_INDEX index(text);
    for (const std::string& key : keys) EXPECT_EQ(index.find(key), text.find(key)) << key << " in " << text;
  }
}
TEST(Localization, LoadsVerifiesAndOverrides) {
  TempFolder temp;
  const std::string file = temp.program() + "localization.txt";
  // The remark comes first and quotes a key, so it is the line the loader takes for #OK=. The file
  // also has no #MAY= line.
  temp.write("localization.txt",
             "; remark quoting #OK= here\r\n#OK=OK\r\n#MPP=   MPP  \r\n\r\n#SAVE=Saves\r\n#SAVE_AS=Save as\r\n");
  SmallText text;
  EXPECT_FALSE(text.localization_text_verified(file));
  // The message gives the file's name without its folder, then the missing key.
  EXPECT_EQ(text.last_localization_text_error_string(), "localization.txt:  Could not find #MAY=");
  // Loading does not require a verified file: the keys that are present load, and the gap shows
  // only when the missing text is asked for.
  text.set_localized_text_list(file);
  // The key's length, 4, is cut from the front of the line, not from where the key stands. ";
  // remark quoting #OK= here" loses "; re" and keeps the rest.
  EXPECT_EQ(text.localized_text("#OK="), "mark quoting #OK= here");  // the first line holding the key
  EXPECT_EQ(text.localized_text("#MPP="), "MPP");
  EXPECT_THROW(text.localized_text("#MAY="), qv7::FAILURE);  // Void text
  EXPECT_THROW(text.localized_text("#NOT_A_KEY="), qv7::FAILURE);

  temp.write("campaign/localization.txt", "#MAY=Mai\n#MPP=PPM\n");
  // The path uses a backslash although the file was written with a forward slash; both must reach
  // the same file. Only the keys this file holds are replaced, so #OK= keeps its earlier text.
  text.update_localized_text_list(temp.program() + "campaign\\localization.txt");
  EXPECT_EQ(text.localized_text("#MPP="), "PPM");
  EXPECT_EQ(text.localized_text("#MAY="), "Mai");
  EXPECT_EQ(text.localized_text("#OK="), "mark quoting #OK= here");
  // The campaign file does not verify by itself, because it lacks #OK= among others, yet the
  // update above accepted it. An override may be partial.
  EXPECT_TRUE(text.localization_text_verified(temp.program() + "campaign\\localization.txt") == false);

  // "#SAVE=" is contained in no other key here; "#SAVE_AS=" is untouched.
  text.set_localized_text("#SAVE=", "Kept");
  EXPECT_EQ(text.localized_text("#SAVE="), "Kept");
  EXPECT_EQ(text.localized_text("#SAVE_AS="), "Save as");
}

// A built-in text serves only where the file lacks its key, and only its
// key may be missing.
TEST(Localization, ABuiltInTextServesWhereTheFileLacksItsKey) {
  // Adds a built-in text for one key only, so #SAVE_AS= may be absent from the file while the
  // other keys remain required.
  struct TextWithBuiltIn : SmallText {
    const std::vector<BUILT_IN_TEXT>& built_in_texts() const override {
      static const std::vector<BUILT_IN_TEXT> texts = {{"#SAVE_AS=", "Save as..."}};
      return texts;
    }
  };
  TempFolder temp;
  const std::string file = temp.program() + "localization.txt";
  TextWithBuiltIn text;
  temp.write("localization.txt", "#OK=OK\n#MPP=MPP\n#SAVE=Save\n#MAY=May\n");
  EXPECT_TRUE(text.localization_text_verified(file)) << text.last_localization_text_error_string();
  text.set_localized_text_list(file);
  EXPECT_EQ(text.localized_text("#SAVE_AS="), "Save as...");
  EXPECT_EQ(text.localized_text("#SAVE="), "Save");
  // Now the file has the key too. Its text must win over the built-in one, and its surrounding
  // spaces are trimmed.
  temp.write("localization.txt", "#OK=OK\n#MPP=MPP\n#SAVE=Save\n#SAVE_AS=  Sauver  \n#MAY=May\n");
  text.set_localized_text_list(file);
  EXPECT_EQ(text.localized_text("#SAVE_AS="), "Sauver");
  // Lacks both #SAVE_AS=, which is excused, and #MPP=, which has no built-in text. The error must
  // name the second.
  temp.write("localization.txt", "#OK=OK\n#SAVE=Save\n#MAY=May\n");
  EXPECT_FALSE(text.localization_text_verified(file));
  EXPECT_EQ(text.last_localization_text_error_string(), "localization.txt:  Could not find #MPP=");
}

TEST(Localization, GameKeyList) {
  qv7::APPLICATION_TEXT text;
  const auto& keys = text.localization_keys();
  // The size and the positions below pin the order of the list, counted from 0. Adding, removing
  // or moving a key means these figures change with it. Three keys are checked at two positions
  // each, so the list must keep its duplicates.
  ASSERT_EQ(keys.size(), 595u);
  EXPECT_EQ(keys[314], "#SURRENDERED=");
  EXPECT_EQ(keys[365], "#SURRENDERED=");
  EXPECT_EQ(keys[464], "#ROCKETS=");
  EXPECT_EQ(keys[488], "#ROCKETS=");
  EXPECT_EQ(keys[531], "#MAY=");
  EXPECT_EQ(keys[543], "#MAY=");
  EXPECT_EQ(keys.front(), "#QV7_TITLE=");
  EXPECT_EQ(keys[583], "#SCRIPT_POPUP=");
  EXPECT_EQ(keys[585], "#NETWORK_TEXT_20=");
  EXPECT_EQ(keys.back(), "#NETWORK_TEXT_28=");
  // No key occurs inside another one, so a line is never taken for another key.
  for (const auto& a : keys)
    for (const auto& b : keys)
      if (a != b) {
        EXPECT_EQ(a.find(b), std::string::npos) << a << " holds " << b;
      }
}

TEST(Settings, VerifyReadAndChange) {
  TempFolder temp;
  const std::string file = temp.program() + "campaign.ini";
  qv7::CAMPAIGN_SETTINGS_TEXT settings;
  settings.make();

  // Three of the four keys are present, so verification stops at the missing fourth.
  temp.write("campaign.ini", "#CUSTOM_BITMAPS= 0\n#CUSTOM_INTERFACE= 1\n#CUSTOM_SOUND= 2\n");
  EXPECT_FALSE(settings.settings_text_verified(file));
  EXPECT_EQ(settings.last_settings_text_error_string(), "campaign.ini:  Could not find #CUSTOM_LOCALIZATION=");
  // Stricter than the localization texts: an incomplete settings file is refused as a whole.
  EXPECT_THROW(settings.set_settings_list(file), qv7::FAILURE);

  temp.write("campaign.ini", "#CUSTOM_BITMAPS= on\r\n#CUSTOM_INTERFACE= 1\r\n#CUSTOM_SOUND= 2\r\n#CUSTOM_LOCALIZATION= 1e0\r\n");
  EXPECT_FALSE(settings.settings_text_verified(file));
  // The first bad value is reported, and its key is named without the "=".
  EXPECT_EQ(settings.last_settings_text_error_string(), "campaign.ini:  #CUSTOM_BITMAPS is not a valid number");
  EXPECT_THROW(settings.set_settings_list(file), qv7::FAILURE);

  // "1024.0" reads as a number here, and this spelling matters again in the last change below. The
  // line endings are mixed to show that a change keeps them.
  temp.write("campaign.ini", "#CUSTOM_BITMAPS= 0\r\n#CUSTOM_INTERFACE= 1\n#CUSTOM_SOUND= 2\n#CUSTOM_LOCALIZATION= 1024.0\n");
  ASSERT_TRUE(settings.settings_text_verified(file));
  settings.set_settings_list(file);
  EXPECT_EQ(settings.setting_value("#CUSTOM_INTERFACE="), 1.0f);
  EXPECT_EQ(settings.setting_value("#CUSTOM_SOUND="), 2.0f);  // not 1: switched off
  // Asking for a key that is not one of the campaign settings raises; there is no default value.
  EXPECT_THROW(settings.setting_value("#GRID="), qv7::FAILURE);

  // A change goes to both places: the value in memory, read on the next line, and the line in the
  // file, compared further down. True is written as 1.
  settings.change_switch("#CUSTOM_BITMAPS=", true, file);
  EXPECT_EQ(settings.setting_value("#CUSTOM_BITMAPS="), 1.0f);
  settings.change_setting("#CUSTOM_SOUND=", 0.5f, file);
  EXPECT_EQ(temp.read("campaign.ini"),
            "#CUSTOM_BITMAPS= 1\r\n#CUSTOM_INTERFACE= 1\n#CUSTOM_SOUND= 0.5\n#CUSTOM_LOCALIZATION= 1024.0\n");
  // "1024.0" is not the written form of 1024: reported, file unchanged (a
  // substring replacement would have made it "1.0").
  EXPECT_THROW(settings.change_setting("#CUSTOM_LOCALIZATION=", 1.0f, file), qv7::FAILURE);
  EXPECT_EQ(temp.read("campaign.ini"),
            "#CUSTOM_BITMAPS= 1\r\n#CUSTOM_INTERFACE= 1\n#CUSTOM_SOUND= 0.5\n#CUSTOM_LOCALIZATION= 1024.0\n");

  qv7::APPLICATION_SETTINGS_TEXT game_settings;
  ASSERT_EQ(game_settings.settings_keys().size(), 35u);
  EXPECT_EQ(game_settings.settings_keys().front(), "#ORIGINAL_SCREEN_WIDTH=");
  EXPECT_EQ(game_settings.settings_keys().back(), "#INTERNATIONAL_DATE_FORMAT=");
}

TEST(SupportFiles, FirstMissingFileIsNamed) {
  TempFolder temp;
  qv7::APPLICATION_SUPPORT_FILE_INFO info;
  const auto& files = *info.support_files();
  // The list counts from 1, so 269 is both its size and its last index.
  ASSERT_EQ(files.count(), 269);
  EXPECT_EQ(files.item(1), "Bitmaps\\activation_sprites.bmp");
  EXPECT_EQ(files.item(152), "localization.txt");
  EXPECT_EQ(files.item(268), "Sound\\war2.wav");
  EXPECT_EQ(files.item(269), "qv7.ini");
  for (std::int32_t i = 1; i <= 269; ++i) {
    // The listed names use backslashes; the helper that writes the files is given forward slashes.
    std::string host = files.item(i);
    for (char& c : host)
      if (c == '\\') c = '/';
    // Leaves out the last two files, so two are missing at once and the error must name the
    // earlier of them.
    if (i != 268 && i != 269) temp.write(host, "");
  }
  EXPECT_FALSE(info.support_files_exist(temp.program()));
  EXPECT_EQ(info.last_support_file_error_string(), "Could not find Sound\\war2.wav");
  temp.write("qv7.ini", "");
  temp.write("Sound/war2.wav", "");
  EXPECT_TRUE(info.support_files_exist(temp.program()));

  qv7::CAMPAIGN_SUPPORT_FILE_INFO campaign;
  campaign.make();
  temp.write("Campaigns/Fall/readme.txt", "");
  // The folder exists and holds another file, so the failure is due to campaign.ini alone. The
  // message keeps the last folder of the path and drops what comes before it.
  EXPECT_FALSE(campaign.support_files_exist(temp.program() + "Campaigns\\Fall\\"));
  EXPECT_EQ(campaign.last_support_file_error_string(), "Could not find Fall\\campaign.ini");
  temp.write("Campaigns/Fall/campaign.ini", "");
  EXPECT_TRUE(campaign.support_files_exist(temp.program() + "Campaigns\\Fall\\"));
}

TEST(ErrorNames, TablesAsGiven) {
  const auto& dd = qv7::DIRECT_DRAW_ERROR_MESSAGES::error_name_table();
  const auto& ds = qv7::DIRECT_SOUND_ERROR_MESSAGES::error_name_table();
  EXPECT_EQ(dd.size(), 114u);
  EXPECT_EQ(ds.size(), 16u);
  EXPECT_EQ(dd.at(0), "dd_ok");
  // The tables are keyed by signed 32-bit numbers, so a code with its top bit set needs the cast.
  // The same code has its own name in each table.
  EXPECT_EQ(dd.at(static_cast<std::int32_t>(0x80004005u)), "dderr_generic");
  EXPECT_EQ(ds.at(static_cast<std::int32_t>(0x80004005u)), "dserr_generic");
  // The same kind of code written in decimal: -2005532667 is 0x88760005 read as a signed number.
  EXPECT_EQ(dd.at(-2005532667), "dderr_alreadyinitialized");
  EXPECT_EQ(dd.at(5), "dderr_invalidparams");
  // Uses count, because at() would throw for a code the table does not hold.
  EXPECT_EQ(dd.count(static_cast<std::int32_t>(0x80070057u)), 0u);
  EXPECT_EQ(ds.at(static_cast<std::int32_t>(0x80070057u)), "dserr_invalidparam");
  EXPECT_EQ(ds.at(0x1AE), "dserr_nointerface");
  EXPECT_EQ(dd.at(static_cast<std::int32_t>(0x887600B6u)), "dderr_nosurfaceleft");
}

TEST(Timing, TimerPeriodsAndDelayOnTheVirtualClock) {
  plat::VirtualClock clock;
  // The timer and the delay read time through the global clock, so it has to be in place before
  // either is used.
  plat::set_clock(&clock);
  // 256 milliseconds short of 2^32, so the 500 millisecond period started below runs across that
  // point.
  clock.set_milliseconds(0xFFFFFF00ull);  // just before a 32-bit count would wrap
  qv7::GLIM_TIMER timer;
  timer.set_delay(0);
  timer.start();
  // A delay of zero has expired as soon as the timer starts.
  EXPECT_TRUE(timer.expired());
  timer.set_delay(500);
  timer.start();
  EXPECT_TRUE(timer.started());
  EXPECT_FALSE(timer.expired());
  clock.advance(499);
  // The limit is inclusive: not yet at 499 milliseconds, expired at exactly 500.
  EXPECT_FALSE(timer.expired());
  clock.advance(1);
  EXPECT_TRUE(timer.expired());
  // An answer of true starts the next period, so asking again at the same moment gives false, and
  // the timer expires once more 500 milliseconds later. Code that polls the timer must act on the
  // first true, because it is not repeated.
  EXPECT_FALSE(timer.expired());
  clock.advance(500);
  EXPECT_TRUE(timer.expired());
  timer.stop();
  EXPECT_TRUE(timer.stopped());

  const std::uint64_t before = plat::tick_count();
  qv7::GLIM_DELAY::delay(0);
  EXPECT_EQ(plat::tick_count(), before);
  // The delay moves the virtual clock itself, so the test does not really wait 1.4 seconds.
  qv7::GLIM_DELAY::delay(1400);
  EXPECT_EQ(plat::tick_count(), before + 1400);
  // The clock is a local variable; leaving it installed would give later tests a dangling pointer.
  plat::set_clock(nullptr);
}

TEST(ErrorLogLines, DateTimeAndLineForms) {
  struct Case {
    plat::LocalTime t;
    const char* text;
  };
  // Hours follow a 12-hour clock with no AM or PM mark: 0 and 12 both print as 12, and 13 prints
  // as 1. The hour is not padded, while month, day, minute and second have two digits.
  const Case cases[] = {{{2008, 3, 7, 15, 5, 9}, "03/07/2008 3:05:09"},
                        {{2008, 12, 31, 0, 0, 0}, "12/31/2008 12:00:00"},
                        {{2008, 1, 2, 12, 30, 5}, "01/02/2008 12:30:05"},
                        {{2008, 1, 2, 11, 59, 59}, "01/02/2008 11:59:59"},
                        {{2008, 1, 2, 13, 0, 0}, "01/02/2008 1:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(qv7::ERROR_LOG::date_time_text(c.t), c.text);

  const plat::LocalTime t{2008, 3, 7, 15, 5, 9};
  EXPECT_EQ(qv7::ERROR_LOG::full_line(t, "SYS", "store", "File was not writable"),
            "[03/07/2008 3:05:09; SYS]\tFAILED(store):  File was not writable");
  EXPECT_EQ(qv7::ERROR_LOG::directx_line(t, "SYS", "on_paint", "dd_ok"),
            "[03/07/2008 3:05:09; SYS]\tDIRECTX FAILED(on_paint):  dd_ok");
  EXPECT_EQ(qv7::ERROR_LOG::directsound_line(t, "play", "dserr_generic"),
            "[03/07/2008 3:05:09\tDIRECTSOUND FAILED(play):  dserr_generic");
  EXPECT_EQ(qv7::ERROR_LOG::short_line(t, "random_integer", "x"), "[03/07/2008 3:05:09]\tFAILED(random_integer):  x");
  const std::string system = qv7::ERROR_LOG::system_text(1024, 768, 32, true, "v1.07");
  // Taken from the running system, so the expectation holds on any host. The flag true appears as
  // the 1 in brackets.
  const std::string version = plat::system_version().text();
  EXPECT_EQ(system, version + "; 1024x768x32(1); v1.07");

  // A code is recognised only as "0x", eight hexadecimal digits and two spaces before the message.
  // The cases below break this with a single space, with no code at all and with a G among the
  // digits.
  EXPECT_EQ(qv7::ERROR_LOG::result_code("0x887601C2  Surface lost"), static_cast<std::int32_t>(0x887601C2u));
  EXPECT_EQ(qv7::ERROR_LOG::result_code(qv7::ERROR_LOG::result_code_text(7, "m")), 7);
  EXPECT_EQ(qv7::ERROR_LOG::result_code("0x887601C2 Surface lost"), std::nullopt);
  EXPECT_EQ(qv7::ERROR_LOG::result_code("Array index 3 outside 1..2"), std::nullopt);
  EXPECT_EQ(qv7::ERROR_LOG::result_code("0x8876G1C2  x"), std::nullopt);
}

TEST(ErrorLogLines, ShortLinesAppendBelowTheWorkingFolder) {
  TempFolder temp;
  // Set to a calendar time, so the stamps in the log lines are known in advance.
  plat::VirtualClock clock({2008, 3, 7, 15, 5, 9});
  plat::set_clock(&clock);
  qv7::ERROR_LOG::append_short_line(temp.program(), "random_integer", "Void target");
  qv7::ERROR_LOG::append_short_line(temp.program(), "turn", "Void target");
  // The log is read on the host: the program's letters are written in UTF-8.
  qv7::ERROR_LOG::append_short_line(temp.program(), "store", "Cannot write Save\\\xe9t\xe9 \x80.sav");
  plat::set_clock(nullptr);
  // The accented letter is the single byte E9 in the program and becomes C3 A9 in the file; byte
  // 80, the euro sign in Windows-1252, becomes E2 82 AC. Successive calls add to the end of the
  // file.
  EXPECT_EQ(temp.read("ERROR/errorlog.txt"),
            "[03/07/2008 3:05:09]\tFAILED(random_integer):  Void target\n"
            "[03/07/2008 3:05:09]\tFAILED(turn):  Void target\n"
            "[03/07/2008 3:05:09]\tFAILED(store):  Cannot write Save\\\xc3\xa9t\xc3\xa9 \xe2\x82\xac.sav\n");
}

// However many lines come, the log keeps within its bound: once a line
// would pass it, the oldest lines go, and the file begins at a whole line
// and ends with the newest. Below the bound a line is appended as it is.
TEST(ErrorLogLines, AFloodOfLinesKeepsTheLogWithinItsBoundWithTheNewestLast) {
  TempFolder temp;
  qv7::ERROR_LOG::append(temp.program(), "first");
  EXPECT_EQ(temp.read("ERROR/errorlog.txt"), "first\n");
  // With the digit added below and the line feed, each line takes 101 bytes.
  const std::string filler(99, 'x');
  // This many lines of 101 bytes come to more than three times the bound, so old lines have to be
  // dropped on the way.
  const std::size_t lines = 3 * qv7::ERROR_LOG::most_bytes / 100;
  for (std::size_t n = 0; n < lines; ++n) qv7::ERROR_LOG::append(temp.program(), filler + std::to_string(n % 10));
  qv7::ERROR_LOG::append(temp.program(), "newest");
  const std::string log = temp.read("ERROR/errorlog.txt");
  EXPECT_LE(log.size(), qv7::ERROR_LOG::most_bytes);
  // Dropping old lines must not empty the log: at least half the bound is still filled.
  EXPECT_GE(log.size(), qv7::ERROR_LOG::most_bytes / 2);
  // rfind with position 0 looks only at the start of the log, where the first line ever written
  // must no longer stand.
  EXPECT_EQ(log.rfind("first", 0), std::string::npos);
  // A log cut inside a line would show fewer than 99 letters before the digit, so this proves a
  // whole line at the start.
  EXPECT_EQ(log.substr(0, 99), filler);
  EXPECT_EQ(log.substr(log.size() - 7), "newest\n");
  // Whole lines are multiples of 101 bytes and "newest" with its line feed adds 7, so any other
  // remainder means that part of a line was lost.
  EXPECT_EQ(log.size() % 101, 7u) << "a line was cut";
}

// Lines of one text within a minute: the first few are written, the rest
// counted, and the count is written once the minute has passed, at the
// text's next line or when the bursts are ended; other texts have bursts of
// their own, and a text seen once is written once, with no count.
TEST(ErrorLogLines, RepeatedLinesWithinAMinuteAreSummedUp) {
  using qv7::LINE_BURSTS;
  using namespace std::chrono_literals;
  LINE_BURSTS bursts;
  const auto t0 = LINE_BURSTS::clock::time_point{} + 1h;
  std::vector<std::string> written;
  const auto add = [&](const std::vector<std::string>& lines) { written.insert(written.end(), lines.begin(), lines.end()); };
  // 1000 lines spaced 10 milliseconds apart span just under 10 seconds, well within one minute.
  for (int n = 0; n < 1000; ++n) add(bursts.lines_for("Too many", t0 + n * 10ms));
  add(bursts.lines_for("Once", t0 + 1s));
  add(bursts.ended(t0 + 30s));
  // The call at 30 seconds adds nothing, since no minute has passed. What is written so far is the
  // first few lines of one text and the single line of the other.
  EXPECT_EQ(written.size(), LINE_BURSTS::lines_written + 1);
  // The minute is over, so this line first brings out the count of the old burst, then is written
  // itself as the first of a new one.
  add(bursts.lines_for("Too many", t0 + 61s));
  add(bursts.ended(t0 + 62s));
  add(bursts.lines_for("Too many", t0 + 63s));
  // The flag ends the bursts before their minute is up. The second burst had two lines, both
  // written, so there is no count to add.
  add(bursts.ended(t0 + 64s, true));
  std::vector<std::string> expected(LINE_BURSTS::lines_written, "Too many");
  expected.push_back("Once");
  expected.push_back("Too many (and " + std::to_string(1000 - LINE_BURSTS::lines_written) + " more like it)");
  expected.push_back("Too many");
  expected.push_back("Too many");
  EXPECT_EQ(written, expected);
  // The minute passed with lines counted: the count comes at the tick.
  for (int n = 0; n < 7; ++n) add(bursts.lines_for("Stall", t0 + 100s));
  // The minute runs from the burst's first line at 100 seconds: nothing at 159, the count at 160.
  // Seven lines with 2 counted means 5 were written, so this expectation depends on lines_written
  // being 5.
  EXPECT_TRUE(bursts.ended(t0 + 159s).empty());
  EXPECT_EQ(bursts.ended(t0 + 160s), std::vector<std::string>{"Stall (and 2 more like it)"});
}

TEST(ErrorLogLines, UnwritableLogDoesNotRaiseFromTheRulesLogger) {
  TempFolder temp;
  // A plain file takes the name of the log's folder, so the folder cannot be made and writing the
  // log must fail.
  temp.write("ERROR", "a file where the folder should be");
  testing::internal::CaptureStderr();
  // The short form must not raise when the log cannot be written; its line goes to standard error
  // instead. The plain append at the end of this test does raise, so its callers have to handle
  // the failure.
  EXPECT_NO_THROW(qv7::ERROR_LOG::append_short_line(temp.program(), "random_integer", "Void caf\xe9"));
  // The terminal reads UTF-8.
  EXPECT_NE(testing::internal::GetCapturedStderr().find("FAILED(random_integer):  Void caf\xc3\xa9"), std::string::npos);
  EXPECT_THROW(qv7::ERROR_LOG::append(temp.program(), "x"), std::exception);
}
