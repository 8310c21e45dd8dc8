// A campaign's folder: its settings file, the protected names, the 27
// script copies from the templates or another campaign, and names that
// must not lead outside the campaigns folder.

#include <gtest/gtest.h>

#include "common/scripts/script_folder.hpp"
#include "tests/editor/campaign_files_fixture.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7::test {
namespace {

// Compared whole with campaign.ini, so the order of the four lines, the space after each equals
// sign and the final line feed all count.
const std::string kSettings =
    "#CUSTOM_BITMAPS= 0\n#CUSTOM_INTERFACE= 0\n#CUSTOM_SOUND= 0\n#CUSTOM_LOCALIZATION= 0\n";

// The campaign is opened with open(), not open_saved(), so each test decides for itself which
// campaign folder is laid out and from what.
class CampaignFolder : public CampaignFilesFixture {
 protected:
  editor::MAIN_WINDOW& w() { return *window; }
  void SetUp() override {
    CampaignFilesFixture::SetUp();
    open(CampaignBuilder(8, 6).campaign());
  }
  // Reads the expected text from the template itself by kind and index, so that a changed template
  // needs no change here.
  std::string template_of(SCRIPT_KIND kind, std::int32_t index) {
    return temp.read(std::string("Templates/") + (kind == SCRIPT_KIND::ai ? "AI/" : "Events/") +
                     SCRIPT_FOLDER::file_name(kind, index));
  }
};

TEST_F(CampaignFolder, TheSettingsFileIsWrittenOnlyWhenAbsent) {
  // Writing any file creates the _New folder, which leaves campaign.ini as the one thing absent.
  temp.write("Campaigns/_New/keep", "");
  w().set_campaign_ini_file(temp.program() + "Campaigns\\_New\\");
  EXPECT_EQ(temp.read("Campaigns/_New/campaign.ini"), kSettings);
  // An author's file, even an empty one, is kept byte for byte.
  for (const std::string content : {"#CUSTOM_BITMAPS= 1\r\nx", ""}) {
    temp.write("Campaigns/_Old/campaign.ini", content);
    w().set_campaign_ini_file(temp.program() + "Campaigns\\_Old\\");
    EXPECT_EQ(temp.read("Campaigns/_Old/campaign.ini"), content);
  }
}

TEST_F(CampaignFolder, ProtectedNamesIgnoreLetterCaseAndTrailingBlanks) {
  // One ini line becomes three. B.cgn carries trailing blanks, and the C.cgn entry does not begin
  // with the key, so it must not count. A path ending in a backslash has an empty last part and
  // matches nothing.
  set_ini_line("#PROTECTED=", "#PROTECTED= A.cgn\n#PROTECTED= B.cgn   \nx#PROTECTED= C.cgn");
  const std::vector<std::pair<std::string, bool>> cases{
      {"\\home\\Campaigns\\B.cgn", true}, {"\\home\\Campaigns\\b.cgn", true}, {"A.cgn", true},
      {"\\home\\C.cgn", false},           {"\\home\\D.cgn", false},           {"\\home\\A.cgn\\", false}};
  for (const auto& [path, listed] : cases) EXPECT_EQ(w().protected_name(path), listed) << path;
  // The same window said yes to A.cgn just before, so the answer has to follow the changed ini
  // line.
  set_ini_line("#PROTECTED=", "");
  EXPECT_FALSE(w().protected_name("A.cgn"));
}

TEST_F(CampaignFolder, TemplatesFillEveryScriptOfANewOrExistingFolder) {
  // Three files, three treatments: a script that has a template is overwritten, a file without one
  // is left alone, and existing settings are kept.
  temp.write("Campaigns/_Fall 1939/Scripts/AI/garrison.txt", "old");
  temp.write("Campaigns/_Fall 1939/Scripts/AI/notes.txt", "mine");
  temp.write("Campaigns/_Fall 1939/campaign.ini", "#CUSTOM_BITMAPS= 1\n");
  w().set_campaign_file_directory_structure("Fall 1939.cgn", "Templates");
  for (SCRIPT_KIND kind : {SCRIPT_KIND::ai, SCRIPT_KIND::event}) {
    for (std::int32_t i = 0; i < SCRIPT_FOLDER::script_count(kind); ++i) {
      const std::string file = SCRIPT_FOLDER::file_name(kind, i);
      const std::string path = kind == SCRIPT_KIND::ai ? ai_script(file, "Fall 1939") : event_script(file, "Fall 1939");
      EXPECT_EQ(temp.read(path), template_of(kind, i)) << file;
    }
  }
  EXPECT_EQ(temp.read("Campaigns/_Fall 1939/Scripts/AI/notes.txt"), "mine");
  EXPECT_EQ(temp.read("Campaigns/_Fall 1939/campaign.ini"), "#CUSTOM_BITMAPS= 1\n");
  // Any four-character ending is cut.
  w().set_campaign_file_directory_structure("Winter.sav", "Templates");
  EXPECT_EQ(temp.read("Campaigns/_Winter/campaign.ini"), kSettings);
}

TEST_F(CampaignFolder, ASourceCampaignGivesItsScriptsAndTheTemplatesTheRest) {
  for (std::int32_t i = 0; i < 11; ++i) {
    const std::string file = SCRIPT_FOLDER::file_name(SCRIPT_KIND::ai, i);
    // fleet.txt stays out of the source, so the new campaign must get it from the templates.
    // purchase.txt is stored with a capital P and must still be found.
    if (file == "fleet.txt") continue;
    temp.write(ai_script(file == "purchase.txt" ? "Purchase.txt" : file, "Old"), "old " + file);
  }
  temp.write(event_script("popup.txt", "Old"), "old popup");
  // Only the source's name counts, whatever folder its path names.
  w().set_campaign_file_directory_structure("New.cgn", "\\elsewhere\\Old.cgn");
  for (std::int32_t i = 0; i < 11; ++i) {
    const std::string file = SCRIPT_FOLDER::file_name(SCRIPT_KIND::ai, i);
    EXPECT_EQ(temp.read(ai_script(file, "New")), file == "fleet.txt" ? template_of(SCRIPT_KIND::ai, i) : "old " + file)
        << file;
  }
  EXPECT_EQ(temp.read(event_script("popup.txt", "New")), "old popup");
  // The source has no convoy.txt either. It is event script 0, hence the index.
  EXPECT_EQ(temp.read(event_script("convoy.txt", "New")), template_of(SCRIPT_KIND::event, 0));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(CampaignFolder, NamesThatLeaveTheCampaignsFolderWriteNothing) {
  const std::string before = listing();
  // Without their last four characters these titles are "..", "a\b", "/x" and an empty name. Each
  // must give exactly one box and leave the list of files as it was.
  for (const std::string title : {"...cgn", "a\\b.cgn", "/x.cgn", ".cgn"}) {
    boxes.clear();
    w().set_campaign_file_directory_structure(title, "Templates");
    EXPECT_EQ(boxes.size(), 1u) << title;
    EXPECT_EQ(listing(), before) << title;
  }
  // The same ".." name, this time reaching the folder code through the open campaign's own file
  // name and an export.
  w().set_file_name(temp.program() + "Campaigns\\...cgn");
  w().export_map_data();
  EXPECT_EQ(listing(), before);
  // A source whose name cannot be a folder is refused too.
  w().set_campaign_file_directory_structure("Fine.cgn", "\\x\\/y.cgn");
  EXPECT_EQ(listing(), before);
  // The campaigns folder's name comes from the program's own texts only.
  temp.write("Campaigns/_Fall/campaign.ini", "#CUSTOM_BITMAPS= 0\n#CUSTOM_INTERFACE= 0\n#CUSTOM_SOUND= 0\n"
                                             "#CUSTOM_LOCALIZATION= 1\n");
  temp.write("Campaigns/_Fall/localization.txt", "#CAMPAIGNS=..\\..\\outside\n");
  w().set_customizations(temp.program() + "Campaigns\\_Fall\\");
  // Shows that the campaign's text really is in force. Without this, the script landing in
  // Campaigns would prove nothing about which text the folder code uses.
  EXPECT_EQ(w().localized_text("#CAMPAIGNS="), "..\\..\\outside");
  w().set_campaign_file_directory_structure("Fall.cgn", "Templates");
  EXPECT_TRUE(temp.exists("Campaigns/_Fall/Scripts/AI/garrison.txt"));
}

TEST_F(CampaignFolder, AProgramTextThatNamesNoFolderStopsWithABox) {
  std::string texts = temp.read("localization.txt");
  // The 20 characters replaced are exactly "#CAMPAIGNS=Campaigns". If the program's text changes,
  // find() fails and replace() throws.
  texts.replace(texts.find("#CAMPAIGNS=Campaigns"), 20, "#CAMPAIGNS=..");
  temp.write("localization.txt", texts);
  // Taken after the text file is rewritten. The listing holds paths and no contents, so it shows
  // added or removed files only.
  const std::string before = listing();
  w().set_campaign_file_directory_structure("Fall.cgn", "Templates");
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(listing(), before);
}

}  // namespace
}  // namespace qv7::test
