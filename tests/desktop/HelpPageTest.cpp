// The help pages for parents, in both languages, against the table of options and keys: each
// names every option (and its alias), every key and every game --launch takes.
#include "app/LaunchGames.h"
#include "app/OptionTable.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct HelpPage {
    const char* path;                            // under data/help
    std::map<std::string, std::string> keyNames; // the page's name of a key, where it has its own
};

void PrintTo(const HelpPage& page, std::ostream* out) { *out << page.path; }

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The keys of the table, one by one: "F11, Alt+Enter" is F11 and Alt+Enter.
std::vector<std::string> TableKeys() {
    std::vector<std::string> keys;
    for (size_t i = 0; i < kKeyDocCount; ++i) {
        const std::string entry = kKeyDocTable[i].keys;
        for (size_t start = 0; start <= entry.size();) {
            const size_t comma = entry.find(", ", start);
            keys.push_back(entry.substr(start, comma - start));
            start = comma == std::string::npos ? entry.size() + 1 : comma + 2;
        }
    }
    return keys;
}

class HelpPageNames : public ::testing::TestWithParam<HelpPage> {};

TEST_P(HelpPageNames, EveryOptionKeyAndGameOfTheTable) {
    const std::string page =
        ReadAll(std::string(PIKORO_SOURCE_DIR) + "/data/help/" + GetParam().path);
    ASSERT_NE(page.find("</html>"), std::string::npos) << "the page cannot be read";
    for (size_t i = 0; i < kOptionCount; ++i) {
        for (const char* name : {kOptionTable[i].name, kOptionTable[i].alias}) {
            if (name != nullptr) {
                EXPECT_NE(page.find("<code>" + std::string(name) + "</code>"), std::string::npos)
                    << name;
            }
        }
    }
    const std::vector<std::string> keys = TableKeys();
    ASSERT_GE(keys.size(), 8u);
    for (const std::string& key : keys) {
        const auto own = GetParam().keyNames.find(key);
        const std::string shown = own == GetParam().keyNames.end() ? key : own->second;
        EXPECT_NE(page.find("<kbd>" + shown + "</kbd>"), std::string::npos) << key;
    }
    for (int i = 0; i < kLaunchGameCount; ++i) {
        EXPECT_NE(page.find(kLaunchGames[i].name), std::string::npos) << kLaunchGames[i].name;
    }
}

INSTANTIATE_TEST_SUITE_P(Help, HelpPageNames,
                         ::testing::Values(HelpPage{"index.html", {}},
                                           HelpPage{"fr/index.html",
                                                    {{"Escape", "Échap"},
                                                     {"Alt+Enter", "Alt+Entrée"},
                                                     {"arrow keys", "flèches"}}}),
                         [](const ::testing::TestParamInfo<HelpPage>& info) {
                             return std::string(info.index == 0 ? "English" : "French");
                         });

} // namespace
