// The play levels' scenes as the player sees them: no object the player clicks (a
// source, a field, a site or building, a bonfire, an altar, a bridge, log or stone,
// the bell, the prison, a pick-up) may have more than a quarter of its picture
// covered by the union of the solid pictures drawn in front of it (buildings, trees,
// the home and its flag, enemy towers, scenery), at the start and again once every
// site stands at its top level, with every pick-up shown as its plant brings it
// back. Each picture is read as the level screen draws and
// picks it: an object's frame through its own cover (a swaying tree by the bent quad
// it is drawn with, through the alpha mask its texture keeps), the home's flag and a
// site's build icon through their textures' masks; in the order the level screen
// draws them (by layer, and within the sorted layer from the back). A site counts
// twice, by its marked plot where it takes a click and by its icon. Walkers are left
// out, they move on. A tree in a wood counts like any other object: the player
// clicks that tree. And no tree stands on a house site's plot: round its trunk the
// tree would take the plot's clicks. No building's picture shows past the screen's
// edges or under the HUD's top bar, at the start nor once raised.
//
// Also the measure itself, on trees placed by hand: the union in front, and a
// plot's hidden share as the level screen's own pick finds it, with the tree
// standing straight or bent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/alpha_mask.h"
#include "engine/render/texture.h"
#include "framework/app/player_base.h"
#include "framework/objects/app_services.h"
#include "framework/objects/sprite_info.h"
#include "framework/objects/object.h"
#include "game/level/level_table.h"
#include "game/level/magic_widget.h"
#include "objects/build.h"
#include "objects/level_contract.h"
#include "objects/source.h"
#include "tests/game/support/game_tour.h"
#include "tests/game/support/level_layout.h"

namespace {

constexpr int kLoadTicks = 30;
// World units between the points sampled over a picture.
constexpr float kSampleStep = 2.0f;
constexpr float kMostCovered = 0.25f;
// The most of a site's plot, or of the building raised on it, one tree drawn in
// front of it may hide: past this the tree reads as standing on the plot, and once
// the house rises, in it.
constexpr float kMostHiddenByOneTree = 0.10f;
// Work ticks one building step may take at most (a special building pays its price
// in instalments): well past the slowest.
constexpr int kMostWorkTicks = 200000;
// Every kind of stock a site may ask for, plenty of each.
constexpr int32_t kPlenty = 1000000;

// One picture an object draws: its own frame (read through the object's cover, as
// the level screen draws and picks it: a swaying tree by its bent quad), the home's
// flag or a site's build icon (read through their textures' alpha masks).
struct Part {
    const cObject* frameOf = nullptr;
    const vrk::cTexture* texture = nullptr;
    FrameWindow window;
    Rect rect;  // bounds in the world, y up
    bool icon = false;
};

// The build icon as a site draws it: at its position, a third of its picture's
// height higher on a built house that can still be raised; the home's flag where
// the home draws it.
constexpr const char* kBuildIcon = "icon_build";
constexpr float kIconLift = 1.0f / 3.0f;
constexpr vec2 kFlagOffset{-4.0f, 104.0f};
constexpr const char* kEnemyTower = "tower_enemy00";
constexpr const char* kHouse = "house00";
// The HUD's top bar among the HUD's areas.
constexpr size_t kTopBar = 2;

Part SpritePart(const SpriteInfo& sprite, int32_t frame, const vec2& at, bool icon)
{
    const vec2 hotSpot = sprite.HotSpot(frame);
    const vec2 size = sprite.Size(frame);
    return Part{nullptr, sprite.texture.get(), sprite.Window(frame),
                Rect{at.x - hotSpot.x, at.y - hotSpot.y, size.x, size.y}, icon};
}

// The smallest rectangle round the corners.
Rect BoundsOf(const Quad& corners)
{
    float x0 = corners[0].x;
    float y0 = corners[0].y;
    float x1 = x0;
    float y1 = y0;
    for (const vec2& corner : corners) {
        x0 = std::min(x0, corner.x);
        y0 = std::min(y0, corner.y);
        x1 = std::max(x1, corner.x);
        y1 = std::max(y1, corner.y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

Rect Union(const Rect& a, const Rect& b)
{
    const float x0 = std::min(a.x, b.x);
    const float y0 = std::min(a.y, b.y);
    return Rect{x0, y0, std::max(a.x + a.width, b.x + b.width) - x0, std::max(a.y + a.height, b.y + b.height) - y0};
}

// A tree that still stands: the one picture drawn as a bent quad.
const cSource* LivingTree(const cObject& object)
{
    const auto* source = dynamic_cast<const cSource*>(&object);
    if (source == nullptr || !source->IsTree() || source->GetState() == cSource::kStateExhausted) return nullptr;
    return source;
}

// The pictures the object draws standing still.
std::vector<Part> PartsOf(const cObject& object)
{
    std::vector<Part> parts;
    FrameInfo info;
    object.GetFrameInfo(info);
    if (info.texture != nullptr && info.size.x > 0.0f && info.size.y > 0.0f) {
        Quad corners;
        object.GetQuad(corners);
        Rect bounds = BoundsOf(corners);
        if (const cSource* tree = LivingTree(object)) {
            tree->GetTreeQuad(corners);
            bounds = Union(bounds, BoundsOf(corners));
        }
        parts.push_back(Part{&object, info.texture.get(), info.source, bounds});
    }
    const auto* build = dynamic_cast<const cBuild*>(&object);
    if (build == nullptr) return parts;
    const SpriteAnim& flag = build->GetFlagSprite();
    if (flag.info.IsSprite() && flag.CurrentFrame() >= 0) {
        parts.push_back(SpritePart(flag.info, flag.CurrentFrame(), object.GetPosition() + kFlagOffset, false));
    }
    if (build->ShowsBuildIcon()) {
        const SpriteInfo icon = GetAppServices()->GetSpriteInfoEx(kBuildIcon);
        if (icon.IsSprite()) {
            vec2 at = object.GetPosition();
            if (build->GetLevel() >= 0 && build->GetMaxLevel() > 0) {
                Rect frame;
                object.GetFrameRect(frame, -1);
                at.y += frame.height * kIconLift;
            }
            parts.push_back(SpritePart(icon, 0, at, true));
        }
    }
    return parts;
}

// How the part shows at the world point.
vrk::TexelCover CoverOf(const Part& part, const vec2& point)
{
    if (!IsPointInRect(part.rect, point)) return vrk::kCoverNone;
    if (part.frameOf != nullptr) return part.frameOf->CoverAt(point);
    const vrk::cAlphaMask* mask = part.texture != nullptr ? part.texture->alphaMask.get() : nullptr;
    if (mask == nullptr) return vrk::kCoverSolid;
    const Rect& r = part.rect;
    const float u = part.window.u + (point.x - r.x) / r.width * part.window.width;
    const float v = part.window.v + (point.y - r.y) / r.height * part.window.height;
    return mask->CoverAt(u, v);
}

// What the player clicks and so must see: sites and buildings that can still be
// raised, plants (the home and the enemy's towers aside), sources, fields,
// obstacles, altars, bells, bonfires, the prison and pick-ups.
bool IsClickable(const cMagicWidget& screen, const cObject* object)
{
    if (object == static_cast<const cObject*>(screen.home)) return false;
    if (object->GetSprite() == kEnemyTower) return false;
    // A building at its top level takes no more orders; a plant still seats workers.
    const auto* build = dynamic_cast<const cBuild*>(object);
    if (build != nullptr && build->GetLevel() >= build->GetMaxLevel() && !object->IsKindOf(kTypePlant)) return false;
    for (int32_t kind :
         {kTypeBuild, kTypeBarrier, kTypeSource, kTypeField, kTypeAltar, kTypeBell, kTypeBonfire, kTypeItem}) {
        if (object->IsKindOf(kind)) return true;
    }
    return false;
}

// What stands still over the ground and shows in play: everything but the walkers,
// the pick-ups (they lie on it), the background and what only the editor draws
// (the enemy's camps, way points, the invisible markers).
bool StandsStill(const cObject* object)
{
    for (int32_t kind : {int32_t{kTypeMan}, int32_t{kTypeBack}, int32_t{kTypeItem}, int32_t{kTypeBaseEnemy},
                         int32_t{kTypeWayPoint}, int32_t{kTypeNode}}) {
        if (object->IsKindOf(kind)) return false;
    }
    return object->GetTypeId() != kTypeObject;
}

bool Overlap(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string KindOf(const cObject& object)
{
    if (const auto* build = dynamic_cast<const cBuild*>(&object)) return build->GetLevel() < 0 ? "site" : "building";
    switch (object.GetTypeId()) {
    case kTypeSource: return "source";
    case kTypeField: return "field";
    case kTypeBarrier: return "barrier";
    case kTypeAltar: return "altar";
    case kTypeBell: return "bell";
    case kTypeBonfire: return "bonfire";
    case kTypeItem: return "pick-up";
    default: return "object";
    }
}

// "tree8 (tree00_0 at 15,15)": the name, the sprite and the cell it stands on.
std::string Label(const cObject& object)
{
    std::string label = object.GetName() + " (" + object.GetSprite();
    if (const cObjectOwner* owner = object.GetOwner()) {
        const GridCell cell = owner->PointToCell(object.GetPosition());
        label += " at " + std::to_string(cell.x) + "," + std::to_string(cell.y);
    }
    return label + ")";
}

// How much of one clickable object the pictures over it hide, and by whom.
struct Hidden {
    float share = 0.0f;
    std::vector<std::pair<int, const cObject*>> coverers;  // points hidden, most first
};

// The scene in draw order with every standing picture, ready to be measured.
class Scene {
public:
    explicit Scene(cMagicWidget& screen)
    {
        // The level screen's lists are its draw order: layer by layer, each in turn.
        screen.FindObjectsOfKind(order_, kTypeObject, -1);
        for (cObject* object : order_) {
            parts_.push_back(StandsStill(object) || IsClickable(screen, object) ? PartsOf(*object)
                                                                                : std::vector<Part>());
        }
    }

    const ObjectList& Order() const { return order_; }

    // The worst share of one of the object's clickable pictures (a site's plot and
    // its icon each) that the solid pictures drawn after it hide. The points count
    // where the picture shows, even as a tint, and, but for the icon, where the
    // object answers a click.
    Hidden Measure(size_t index) const
    {
        Hidden worst;
        for (size_t k = 0; k < parts_[index].size(); ++k) {
            std::map<size_t, int> hits;
            const float share = PartShare(index, k, hits);
            if (share <= worst.share) continue;
            worst.share = share;
            worst.coverers.clear();
            for (const auto& [j, count] : hits) worst.coverers.emplace_back(count, order_[j]);
            std::sort(worst.coverers.begin(), worst.coverers.end(),
                      [](const auto& x, const auto& y) { return x.first > y.first; });
        }
        return worst;
    }

    // The share of one picture of the object that the solid pictures drawn after it
    // hide; `hits` counts the points each of them hides, `shownPoints` the picture's.
    float PartShare(size_t index, size_t partIndex, std::map<size_t, int>& hits, int* shownPoints = nullptr) const
    {
        cObject& lower = *order_[index];
        const Part& part = parts_[index][partIndex];
        const std::vector<size_t> front = Overlapping(part.rect, index + 1, order_.size());
        if (front.empty() && shownPoints == nullptr) return 0.0f;
        int shown = 0;
        int covered = 0;
        ForEachPoint(part, [&](const vec2& point) {
            if (CoverOf(part, point) == vrk::kCoverNone) return;
            if (!part.icon && lower.HitTest(point) == 0) return;
            ++shown;
            covered += HideAt(front, point, hits) ? 1 : 0;
        });
        if (shownPoints != nullptr) *shownPoints = shown;
        return shown == 0 ? 0.0f : static_cast<float>(covered) / static_cast<float>(shown);
    }

    const std::vector<Part>& PartsAt(size_t index) const { return parts_[index]; }

    template <class Visit>
    static void ForEachPoint(const Part& part, Visit visit)
    {
        const Rect& a = part.rect;
        for (float y = a.y + kSampleStep * 0.5f; y < a.y + a.height; y += kSampleStep) {
            for (float x = a.x + kSampleStep * 0.5f; x < a.x + a.width; x += kSampleStep) visit(vec2{x, y});
        }
    }

private:
    // The standing objects among order_[first, last) with a picture over the rectangle.
    std::vector<size_t> Overlapping(const Rect& rect, size_t first, size_t last) const
    {
        std::vector<size_t> found;
        for (size_t j = first; j < last; ++j) {
            if (!StandsStill(order_[j])) continue;
            for (const Part& over : parts_[j]) {
                if (Overlap(rect, over.rect)) {
                    found.push_back(j);
                    break;
                }
            }
        }
        return found;
    }

    // Whether one of the objects shows solid at the point; each that does is counted.
    bool HideAt(const std::vector<size_t>& objects, const vec2& point, std::map<size_t, int>& hits) const
    {
        bool hidden = false;
        for (size_t j : objects) {
            for (const Part& over : parts_[j]) {
                if (CoverOf(over, point) != vrk::kCoverSolid) continue;
                ++hits[j];
                hidden = true;
                break;
            }
        }
        return hidden;
    }

    ObjectList order_;
    std::vector<std::vector<Part>> parts_;
};

// "field4 (field00 at 8,10, field) 90 % covered by home (base00 at 9,11)" for every clickable object
// covered more than the most allowed; `stage` leads each line.
std::vector<std::string> HiddenObjects(cMagicWidget& screen, const std::string& stage)
{
    const Scene scene(screen);
    std::vector<std::string> found;
    for (size_t i = 0; i < scene.Order().size(); ++i) {
        const cObject& object = *scene.Order()[i];
        if (!IsClickable(screen, &object)) continue;
        const Hidden hidden = scene.Measure(i);
        if (hidden.share <= kMostCovered) continue;
        char share[16];
        std::snprintf(share, sizeof share, "%.0f", static_cast<double>(hidden.share * 100.0f));
        std::string label = Label(object);
        label.insert(label.size() - 1, ", " + KindOf(object));
        std::string line = stage + ": " + label + " " + share + " % covered by";
        for (size_t k = 0; k < hidden.coverers.size(); ++k)
            line += (k == 0 ? " " : ", ") + Label(*hidden.coverers[k].second);
        found.push_back(line);
    }
    return found;
}

// "start: tree9 (tree00_3 at 22,5) stands on the plot of house1 (house00 at 23,6)"
// for every standing tree whose foot is on a site's marked plot (a house's, a
// mill's, a lighthouse's, any site the player raises): round its trunk the tree
// takes the plot's clicks, drawn behind the plot or not.
std::vector<std::string> TreesOnPlots(cMagicWidget& screen)
{
    ObjectList builds;
    ObjectList sources;
    screen.FindObjectsOfKind(builds, kTypeBuild, -1);
    screen.FindObjectsOfKind(sources, kTypeSource, -1);
    std::vector<std::string> found;
    for (const cObject* object : builds) {
        const auto* site = dynamic_cast<const cBuild*>(object);
        if (site == nullptr || site->GetLevel() >= 0 || site->GetMaxLevel() < 0) continue;
        for (const cObject* tree : sources) {
            if (LivingTree(*tree) == nullptr || site->CoverAt(tree->GetPosition()) == vrk::kCoverNone) continue;
            found.push_back("start: " + Label(*tree) + " stands on the plot of " + Label(*site));
        }
    }
    return found;
}

// "built: tree60 (tree00_3 at 14,9) hides 11 % of house2 (house00 at 14,12)" for
// every standing tree drawn in front of a site's plot (at the start) or of the
// building raised on it (once built) that hides more of that picture than one tree
// may. The home, the enemy's towers and the prison are no plots the player raises.
std::vector<std::pair<std::string, std::string>> TreesOverPlots(cMagicWidget& screen, const std::string& stage)
{
    const Scene scene(screen);
    std::vector<std::pair<std::string, std::string>> found;
    for (size_t i = 0; i < scene.Order().size(); ++i) {
        const auto* build = dynamic_cast<const cBuild*>(scene.Order()[i]);
        if (build == nullptr || build->IsHomeBase() || build->GetSprite() == kEnemyTower) continue;
        if (build->IsKindOf(kTypePrison) || build->GetMaxLevel() < 0 || scene.PartsAt(i).empty()) continue;
        std::map<size_t, int> hits;
        int shown = 0;
        scene.PartShare(i, 0, hits, &shown);
        for (const auto& [j, count] : hits) {
            const cObject& tree = *scene.Order()[j];
            const float share = static_cast<float>(count) / static_cast<float>(std::max(shown, 1));
            if (LivingTree(tree) == nullptr || share <= kMostHiddenByOneTree) continue;
            char percent[16];
            std::snprintf(percent, sizeof percent, "%.0f", static_cast<double>(share * 100.0f));
            found.emplace_back(tree.GetName(), stage + ": " + Label(tree) + " hides " + percent + " % of " + Label(*build));
        }
    }
    return found;
}

// Fails on each finding of the level not on the pending list (by level and name),
// and on each listed one of the level that is found no more, so the list only
// shrinks; `clearOf` names what a listed one keeps clear of.
void ExpectOnlyPending(const std::string& id, const std::vector<std::pair<std::string, std::string>>& found,
                       const std::set<std::string>& pending, const std::string& clearOf)
{
    std::set<std::string> named;
    for (const auto& [name, line] : found) {
        named.insert(id + " " + name);
        if (pending.count(id + " " + name) == 0) ADD_FAILURE() << line;
    }
    for (const std::string& listed : pending) {
        if (listed.rfind(id + " ", 0) == 0 && named.count(listed) == 0)
            ADD_FAILURE() << listed << " keeps clear of " << clearOf << " now: take it off the list";
    }
}

// Every site raised to its top level the way workers raise it: the site set to
// work and its work timer run tick by tick, with the stock full, step after step.
void BuildEverySite(cMagicWidget& screen)
{
    for (int32_t& amount : screen.Stock().amounts) amount = kPlenty;
    ObjectList builds;
    screen.FindObjectsOfKind(builds, kTypeBuild, -1);
    for (cObject* object : builds) {
        auto* build = dynamic_cast<cBuild*>(object);
        if (build == nullptr || build->IsHomeBase() || build->GetSprite() == kEnemyTower) continue;
        while (build->GetLevel() < build->GetMaxLevel()) {
            const int32_t before = build->GetLevel();
            build->SetState(kStateWorking);
            for (int tick = 0; tick < kMostWorkTicks && build->GetLevel() == before; ++tick) {
                for (int32_t& amount : screen.Stock().amounts) amount = kPlenty;
                build->UpdateTimer(cObject::kTickSeconds);
            }
            ASSERT_GT(build->GetLevel(), before) << Label(*build) << " never rose from level " << before;
        }
    }
}

// Every pick-up shown as its plant brings it back: a pick-up linked to a plant lies
// hidden until a worker sits in the plant, and the player clicks it once it shows.
void ShowPickUps(cMagicWidget& screen)
{
    ObjectList items;
    screen.FindObjectsOfKind(items, kTypeItem, -1);
    for (cObject* item : items) {
        if (item->GetState() == kStateNone) item->SetState(kStateWorkDone);
    }
}

// What a world point lies past of what the player sees: the screen's edges (the
// level area is the screen) or the HUD's top bar over its upper rim; null inside.
const char* PastTheScreen(const vec2& point)
{
    if (point.x < 0.0f) return "the left edge";
    if (point.x > kLevelAreaWidth) return "the right edge";
    if (point.y < 0.0f) return "the bottom edge";
    if (point.y > kLevelAreaHeight) return "the top edge";
    if (IsPointInRect(test::kHudAreas[kTopBar], point)) return "the top bar";
    return nullptr;
}

// The name and "start: house2 (house00 at 23,14) shows 255 of 3071 points of its
// frame past the right edge" for every building (the home and its flag, an enemy
// tower, a site with its build icon, the building raised on it) with a picture that
// shows past one of the screen's edges or under the top bar, by the edge most of
// the points pass; `stage` leads each line.
std::vector<std::pair<std::string, std::string>> PicturesPastTheScreen(cMagicWidget& screen, const std::string& stage)
{
    const Scene scene(screen);
    const Rect view{0.0f, 0.0f, kLevelAreaWidth, kLevelAreaHeight};
    const Rect& bar = test::kHudAreas[kTopBar];
    std::vector<std::pair<std::string, std::string>> found;
    for (size_t i = 0; i < scene.Order().size(); ++i) {
        const cObject& object = *scene.Order()[i];
        if (!StandsStill(&object) || !object.IsKindOf(kTypeBuild)) continue;
        for (const Part& part : scene.PartsAt(i)) {
            const Rect& r = part.rect;
            const bool inside = r.x >= view.x && r.y >= view.y && r.x + r.width <= view.width &&
                                r.y + r.height <= view.height;
            if (inside && !Overlap(r, bar)) continue;
            int shown = 0;
            std::map<std::string, int> past;
            Scene::ForEachPoint(part, [&](const vec2& point) {
                if (CoverOf(part, point) == vrk::kCoverNone) return;
                ++shown;
                if (const char* edge = PastTheScreen(point)) ++past[edge];
            });
            if (past.empty()) continue;
            const auto most = std::max_element(past.begin(), past.end(),
                                               [](const auto& a, const auto& b) { return a.second < b.second; });
            int count = 0;
            for (const auto& entry : past) count += entry.second;
            const char* what = part.frameOf != nullptr ? "frame" : part.icon ? "build icon" : "flag";
            found.emplace_back(object.GetName(), stage + ": " + Label(object) + " shows " + std::to_string(count) +
                                                     " of " + std::to_string(shown) + " points of its " + what +
                                                     " past " + most->first);
            break;
        }
    }
    return found;
}

class LevelOverlapTest : public test::GameTour {
protected:
    // Trees sway from a random phase: each level starts from its own seed, so what
    // one level measures never shifts with the levels loaded before it.
    cMagicWidget* LoadLevel(uint32_t index)
    {
        app->GetRandomGen().seed = index;
        return ShowLevel(index, kLoadTicks);
    }
    void LeaveLevel()
    {
        app->ShowComics("menu", "level");
        Frames(2);
    }
    // Every play level loaded in turn, `visit(id, screen)` run on it, and left.
    template <class Visit>
    void ForEveryLevel(Visit visit)
    {
        StartGame();
        ASSERT_EQ(app->LogonPlayer(""), 0);
        for (uint32_t index = 0; index < kLevelCount; ++index) {
            const std::string id = test::LevelNumber(index);
            SCOPED_TRACE("level " + id);
            cMagicWidget* screen = LoadLevel(index);
            ASSERT_NE(screen, nullptr);
            visit(id, *screen);
            LeaveLevel();
        }
    }
};

// The share of level 000's first house site ("house0", by the home) that its own
// scenery hides.
constexpr const char* kFirstHouse = "house0";
constexpr float kSceneryShare = 0.043f;

TEST_F(LevelOverlapTest, MeasureCountsTheUnionOfThePicturesDrawnInFront)
{
    StartGame();
    ASSERT_EQ(app->LogonPlayer(""), 0);
    cMagicWidget* screen = LoadLevel(0);
    ASSERT_NE(screen, nullptr);
    ObjectList sources;
    ObjectList builds;
    screen->FindObjectsOfKind(sources, kTypeSource, -1);
    screen->FindObjectsOfKind(builds, kTypeBuild, -1);
    std::vector<cObject*> trees;
    cObject* house = nullptr;
    for (cObject* object : sources) {
        if (object->GetSprite().rfind("tree", 0) == 0) trees.push_back(object);
    }
    for (cObject* object : builds) {
        if (object->GetName() == kFirstHouse) house = object;
    }
    ASSERT_GE(trees.size(), 2u);
    ASSERT_NE(house, nullptr);
    const vec2 firstAt = trees[0]->GetPosition();
    const vec2 secondAt = trees[1]->GetPosition();
    const auto shareOf = [&](const cObject* object) {
        Frames(1);  // the sorted layer takes the new places
        const Scene scene(*screen);
        const auto at = std::find(scene.Order().begin(), scene.Order().end(), object);
        return at == scene.Order().end() ? -1.0f : scene.Measure(static_cast<size_t>(at - scene.Order().begin())).share;
    };
    // Far off, the trees hide nothing of the site; what is left is the corner of its
    // plot under the level's own scenery (another tree of the level in front of it).
    trees[0]->SetPositionV(house->GetPosition() + vec2{400.0f, 0.0f});
    trees[1]->SetPositionV(house->GetPosition() + vec2{-400.0f, 0.0f});
    const float alone = shareOf(house);
    EXPECT_NEAR(alone, kSceneryShare, 0.005f);
    // A cell in front of the site, a crown covers most of the icon.
    trees[0]->SetPositionV(house->GetPosition() + vec2{0.0f, -40.0f});
    EXPECT_GT(shareOf(house), 0.75f);
    // Just behind the site the tree is drawn first and hides nothing.
    trees[0]->SetPositionV(house->GetPosition() + vec2{0.0f, 2.0f});
    EXPECT_LE(shareOf(house), alone);
    // Two trees in front, one to each side: together they cover more than either.
    const vec2 leftAt = house->GetPosition() + vec2{-24.0f, -12.0f};
    const vec2 rightAt = house->GetPosition() + vec2{24.0f, -13.0f};
    trees[0]->SetPositionV(leftAt);
    const float left = shareOf(house);
    trees[0]->SetPositionV(rightAt);
    const float right = shareOf(house);
    trees[1]->SetPositionV(leftAt);
    const float both = shareOf(house);
    EXPECT_GT(left, 0.0f);
    EXPECT_GT(right, 0.0f);
    EXPECT_GT(both, std::max(left, right));
    EXPECT_LE(both, std::min(left + right, 1.0f));
    trees[0]->SetPositionV(firstAt);
    trees[1]->SetPositionV(secondAt);
    LeaveLevel();
}

// The share of a site's plot the measure finds under a tree agrees with the level
// screen's own pick over the plot's points: the points the pick gives to the tree
// are the ones it hides, with the tree standing straight, struck so its crown bends,
// and off the plot's icon.
TEST_F(LevelOverlapTest, PlotShareMatchesThePick_WithTheTreeStraightOrBent)
{
    StartGame();
    ASSERT_EQ(app->LogonPlayer(""), 0);
    cMagicWidget* screen = LoadLevel(0);
    ASSERT_NE(screen, nullptr);
    ObjectList sources;
    ObjectList builds;
    screen->FindObjectsOfKind(sources, kTypeSource, -1);
    screen->FindObjectsOfKind(builds, kTypeBuild, -1);
    cSource* tree = nullptr;
    cObject* house = nullptr;
    for (cObject* object : sources) {
        if (tree == nullptr && LivingTree(*object) != nullptr) tree = dynamic_cast<cSource*>(object);
    }
    for (cObject* object : builds) {
        if (house == nullptr && object->GetSprite() == kHouse) house = object;
    }
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(house, nullptr);
    const vec2 treeAt = tree->GetPosition();
    // The plot's measured share and the share of its click points the pick gives away.
    const auto shares = [&]() {
        const Scene scene(*screen);
        const auto at = std::find(scene.Order().begin(), scene.Order().end(), house);
        EXPECT_NE(at, scene.Order().end());
        const auto index = static_cast<size_t>(at - scene.Order().begin());
        const auto treeIndex = static_cast<size_t>(std::find(scene.Order().begin(), scene.Order().end(), tree) -
                                                   scene.Order().begin());
        std::map<size_t, int> hits;
        int measuredPoints = 0;
        scene.PartShare(index, 0, hits, &measuredPoints);
        int shown = 0;
        int taken = 0;
        Scene::ForEachPoint(scene.PartsAt(index)[0], [&](const vec2& point) {
            if (house->HitTest(point) == 0) return;
            ++shown;
            int32_t part = 0;
            taken += screen->PickAt(point, part) == tree ? 1 : 0;
        });
        EXPECT_EQ(measuredPoints, shown);
        const auto share = [](int part, int whole) {
            return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
        };
        return std::make_pair(share(hits[treeIndex], measuredPoints), share(taken, shown));
    };
    constexpr float kAgree = 0.03f;
    // Beside the icon, a cell in front of the plot's right end: the icon stays in sight.
    tree->SetPositionV(house->GetPosition() + vec2{39.0f, -47.0f});
    Frames(1);
    const auto [straight, straightPick] = shares();
    EXPECT_GT(straight, kMostCovered);
    {
        const Scene scene(*screen);
        const auto at = std::find(scene.Order().begin(), scene.Order().end(), house);
        EXPECT_GT(scene.Measure(static_cast<size_t>(at - scene.Order().begin())).share, kMostCovered);
    }
    EXPECT_NEAR(straight, straightPick, kAgree);
    // Struck from the right, the crown bends over the plot as it is drawn.
    tree->Strike(tree->GetPosition() + vec2{40.0f, 0.0f});
    Frames(2);
    ASSERT_GT(std::fabs(tree->GetBendAngle()), 0.1f);
    const auto [bent, bentPick] = shares();
    EXPECT_NE(bent, straight);
    EXPECT_NEAR(bent, bentPick, kAgree);
    tree->SetPositionV(treeAt);
    LeaveLevel();
}

TEST_F(LevelOverlapTest, NoClickablePictureIsMoreThanAQuarterCovered_AtTheStartNorOnceEverySiteIsBuilt)
{
    StartGame();
    ASSERT_EQ(app->LogonPlayer(""), 0);
    for (uint32_t index = 0; index < kLevelCount; ++index) {
        char id[8];
        std::snprintf(id, sizeof id, "%03u", index);
        SCOPED_TRACE(std::string("level ") + id);
        cMagicWidget* screen = LoadLevel(index);
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->GetLevelName(), id);
        ShowPickUps(*screen);
        std::vector<std::string> found = HiddenObjects(*screen, "start");
        for (const std::string& line : TreesOnPlots(*screen)) found.push_back(line);
        BuildEverySite(*screen);
        for (const std::string& line : HiddenObjects(*screen, "built")) found.push_back(line);
        LeaveLevel();

        for (const std::string& line : found) ADD_FAILURE() << line;
    }
}

// A tree drawn in front of a site's plot hides little of it: the player sees the
// plot, and the house once it rises, free of the trees before it. The trees that
// still stand over a plot are listed by level and name; a listed one that keeps
// clear fails too, so the list only shrinks.
TEST_F(LevelOverlapTest, NoTreeInFrontHidesMuchOfAPlot_AtTheStartNorOnceEverySiteIsBuilt)
{
    // Laid out before the plots were measured so; each needs its wood set anew.
    const std::set<std::string> pending{
        "003 tree2",  "006 tree8",  "010 tree2",  "013 tree17", "013 tree19", "013 tree22",
        "014 tree12", "015 tree10", "016 tree8",  "018 tree12", "019 tree0",  "019 tree24",
        "026 tree16", "027 tree3",  "029 grove3", "029 tree7",  "032 grove3", "035 grove1",
        "035 tree3",  "036 tree0",  "039 tree4"};
    ForEveryLevel([&](const std::string& id, cMagicWidget& screen) {
        auto found = TreesOverPlots(screen, "start");
        BuildEverySite(screen);
        for (auto& finding : TreesOverPlots(screen, "built")) found.push_back(std::move(finding));
        ExpectOnlyPending(id, found, pending, "the plots");
    });
}

// The player sees every building whole: no building's picture (the home and its
// flag, an enemy tower, a site with its build icon) shows past the screen's edges
// or under the HUD's top bar over its upper rim, at the start nor once every site
// stands at its top level. The buildings that still do are listed by level and
// name; a listed one that keeps clear fails too, so the list only shrinks.
TEST_F(LevelOverlapTest, NoBuildingsPictureReachesPastTheScreenNorUnderTheTopBar_AtTheStartNorOnceEverySiteIsBuilt)
{
    const std::set<std::string> pending;
    ForEveryLevel([&](const std::string& id, cMagicWidget& screen) {
        auto found = PicturesPastTheScreen(screen, "start");
        BuildEverySite(screen);
        for (auto& finding : PicturesPastTheScreen(screen, "built")) found.push_back(std::move(finding));
        ExpectOnlyPending(id, found, pending, "the screen's edges and the top bar");
    });
}

}  // namespace
