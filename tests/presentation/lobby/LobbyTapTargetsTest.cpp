// Every button the lobby's screens show takes a finger-sized tap and stays clear of a phone's notch and
// home bar. The rectangles are read as the scene dump gives them (canvas pixels), from the real lobby
// screens and popups built over the real managers.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LobbyTestWorld.h"
#include "data/save/booster/BoosterItemData.h"
#include "engine/debug/SceneDump.h"
#include "engine/platform/Simulation.h"
#include "engine/render/Screen.h"
#include "managers/booster/BoosterManager.h"
#include "managers/derby/DerbyManager.h"

namespace lobbytest {
namespace {

constexpr float kFinger = 120;
constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;

// A phone's notch and home bar, as `--simulate notch` gives them, for the life of a test.
class Notch {
public:
    explicit Notch(bool on) {
        if (!on)
            return;
        const float h = static_cast<float>(engine::Screen::height());
        const float w = static_cast<float>(engine::Screen::width());
        const float unit = h / kCanvasHeight;
        engine::Screen::SetSafeArea(
            {0, engine::NotchBottom * unit, w, h - (engine::NotchTop + engine::NotchBottom) * unit});
    }
    ~Notch() {
        engine::Screen::SetSafeArea({0, 0, static_cast<float>(engine::Screen::width()),
                                     static_cast<float>(engine::Screen::height())});
    }
};

struct Target {
    std::string path;
    float x, y, w, h;
    bool clipped = false;  // partly scrolled out of its list's view
};

// The buttons that take input now and show at least in part on the canvas (the lobby's other pages
// stand off it, side by side), each cut to the views of the scrolled lists it lies in (a list's
// "List" or "Viewport" masks what scrolls out of it).
std::vector<Target> Buttons() {
    std::vector<Target> out;
    const auto dump = nlohmann::json::parse(engine::SceneDump::Json());
    std::vector<Target> views;
    for (const auto& o : dump["objects"]) {
        if (!o.contains("rect"))
            continue;
        const auto& r = o["rect"];
        Target t{o["path"].get<std::string>(), r[0], r[1], r[2], r[3]};
        const std::string name = o["name"].get<std::string>();
        if (name == "List" || name == "Viewport")
            views.push_back(t);
        if (!o.contains("input") || !o["input"].get<bool>())
            continue;
        for (const Target& view : views) {
            if (t.path.rfind(view.path + "/", 0) != 0)
                continue;
            const float x0 = std::max(t.x, view.x), y0 = std::max(t.y, view.y);
            const float x1 = std::min(t.x + t.w, view.x + view.w), y1 = std::min(t.y + t.h, view.y + view.h);
            t.clipped = t.clipped || x0 > t.x + 0.5f || y0 > t.y + 0.5f || x1 < t.x + t.w - 0.5f ||
                        y1 < t.y + t.h - 0.5f;
            t = {t.path, x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0), t.clipped};
        }
        if (t.w <= 1 || t.h <= 1 || t.x + t.w <= 1 || t.x >= kCanvasWidth - 1 || t.y + t.h <= 1 ||
            t.y >= kCanvasHeight - 1)
            continue;
        out.push_back(t);
    }
    return out;
}

bool Under(const std::string& path, const std::string& part) {
    return path.find(part) != std::string::npos;
}

enum class Screen { HomePage, StorePage, HorsePage, BoosterPage, BoosterSelection };

struct Case {
    const char* name;
    Screen screen;
    bool notch;
};

TEST(LobbyTapTargetsTest, EveryButtonIsFingerSizedAndInsideTheSafeArea) {
    const Case cases[] = {
        {"home", Screen::HomePage, false},
        {"store", Screen::StorePage, false},
        {"horse page", Screen::HorsePage, false},
        {"booster page", Screen::BoosterPage, false},
        {"booster selection", Screen::BoosterSelection, false},
        {"home, notch", Screen::HomePage, true},
        {"store, notch", Screen::StorePage, true},
        {"horse page, notch", Screen::HorsePage, true},
        {"booster page, notch", Screen::BoosterPage, true},
        {"booster selection, notch", Screen::BoosterSelection, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Notch notch(c.notch);
        LobbyWorld lobby;
        const LobbyMenu page = c.screen == Screen::StorePage     ? LobbyMenu::Store
                               : c.screen == Screen::HorsePage   ? LobbyMenu::Horse
                               : c.screen == Screen::BoosterPage ? LobbyMenu::Booster
                                                                 : LobbyMenu::Home;
        lobby.Open(page);
        lobby.Settle();
        if (c.screen == Screen::BoosterSelection) {
            BoosterManager& boosters = *lobby.Managers().Booster();
            for (const auto& item : boosters.BoosterItemDataList()) {
                item->UpdateIsUnlocked(true);
                item->UpdateCount(2);
            }
            boosters.ShowBoosterSelectionPopup(framework::PopupType::MenuPopup,
                                               lobby.Managers().Derby()->DerbyConfigDataList().front());
            lobby.Settle();
        }
        const float safeBottom = c.notch ? engine::NotchBottom : 0;
        const float safeTop = kCanvasHeight - (c.notch ? engine::NotchTop : 0);
        int seen = 0;
        for (const Target& t : Buttons()) {
            if (c.screen == Screen::BoosterSelection && !Under(t.path, "BoosterSelectionPopup"))
                continue;  // the page beneath takes no tap while the popup covers it
            ++seen;
            EXPECT_GE(t.y, safeBottom - 0.5f) << t.path << " reaches under the home bar";
            EXPECT_LE(t.y + t.h, safeTop + 0.5f) << t.path << " reaches under the notch";
            // Under the notch the lobby's pages shrink to the band left between the heads-up display
            // and the menu bar, so their buttons are held to a finger on the full screen only.
            const bool scaledPage =
                c.notch && c.screen != Screen::BoosterSelection && Under(t.path, "MenuContainer/");
            if (scaledPage || t.clipped)
                continue;
            EXPECT_GE(t.w, kFinger - 0.5f) << t.path << " is narrower than a finger";
            EXPECT_GE(t.h, kFinger - 0.5f) << t.path << " is lower than a finger";
        }
        EXPECT_GT(seen, 3) << "the screen shows its buttons";
    }
}

}  // namespace
}  // namespace lobbytest
