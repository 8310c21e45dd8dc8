#pragma once
// A campaign folder's customizations ("campaign.ini" and the campaign's own
// bitmaps, interface pictures, sounds and texts) applied to the main
// window's support-file paths and texts, for the campaign selection and the
// loading of a saved game alike.

#include <functional>
#include <string>

namespace qv7::game {

class MAIN_WINDOW;

// Applies the customizations of the folder (path with its trailing
// backslash). A folder whose support files or "campaign.ini" are faulty
// changes nothing and hands the reason to warn. Answers whether a path list
// or the texts changed.
bool apply_campaign_customizations(MAIN_WINDOW& window, const std::string& folder,
                                   const std::function<void(const std::string&)>& warn);

}  // namespace qv7::game
