// SPDX-License-Identifier: MIT
#include "MechanicsFixture.h"

#include "mechanics/FitIncoming.h"
#include "mechanics/FitManager.h"
#include "mechanics/FitZone.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Testing;
using Mechanics::Fit::FitIncoming;
using Mechanics::Fit::FitManager;
using Mechanics::Fit::FitZone;

namespace {

/// A zone whose rectangle spans (x - 1, -1) to (x + 1, 1) and whose trigger box covers it (or lies elsewhere).
std::string Zone(const std::string& name, float x, const std::string& tag = "FitZone", const std::string& triggers =
                     R"({ "component": "BoxCollider2D", "size": [2, 2], "isTrigger": true })") {
    // Doubled braces are fmt's escape for literal JSON braces. The bounds are referenced by path
    // through the zone's name, so zones in one scene need different names. The triggers text may
    // hold several components separated by commas.
    return fmt::format(R"({{ "name": "{0}", "tag": "{1}", "position": [{2}, 0], "components": [ {3},
        {{ "component": "Mechanics.Fit.FitZone", "minBound": {{"ref": "{0}/Min"}}, "maxBound": {{"ref": "{0}/Max"}} }} ],
        "children": [ {{ "name": "Min", "position": [-1, -1] }}, {{ "name": "Max", "position": [1, 1] }} ] }})",
                       name, tag, x, triggers);
}

/// A weightless 0.5 x 0.5 piece at x, 20 units up (away from every zone), with check points at the given offsets.
std::string Piece(const std::string& name, float x, const std::vector<float>& pointOffsets) {
    std::string points, children;
    // Point i becomes a child named "P" plus i and a matching reference by path. The separator is
    // left out before the first entry, and an empty list of offsets gives two empty arrays.
    for (size_t i = 0; i < pointOffsets.size(); ++i) {
        points += fmt::format(R"({}{{"ref": "{}/P{}"}})", i ? ", " : "", name, i);
        children += fmt::format(R"({}{{ "name": "P{}", "position": [{}, 0] }})", i ? ", " : "", i, pointOffsets[i]);
    }
    return fmt::format(R"({{ "name": "{}", "position": [{}, 20], "components": [
        {{ "component": "Rigidbody2D", "gravityScale": 0 }}, {{ "component": "BoxCollider2D", "size": [0.5, 0.5] }},
        {{ "component": "Mechanics.Fit.FitIncoming", "points": [{}] }} ], "children": [{}] }})",
                       name, x, points, children);
}

class FitTest : public MechanicsTest {
protected:
    void Puzzle(const std::vector<std::string>& objects) {
        std::string json = R"({"objects": [ { "name": "Fit", "components": [ { "component": "Mechanics.Fit.FitManager" } ] })";
        // The manager is the first entry of the array, so a comma can precede each further object
        // and an empty list still gives valid JSON.
        for (const std::string& o : objects) json += ",\n" + o;
        Load(json + "]}");
        // Added after the load because the load creates the manager. Results collect in the
        // fixture until MoveAndStep clears them.
        Get<FitManager>("Fit").OnCheckFit.AddListener(nullptr, [this](bool fits) { results.push_back(fits); });
    }
    /// Places a piece and runs a frame so its trigger contacts are known; answers that frame's results.
    std::vector<bool> MoveAndStep(const std::string& piece, Vector2 to) {
        // An empty name moves nothing and just steps a frame.
        if (!piece.empty()) Object(piece).transform().SetPosition({to.x, to.y, 0});
        results.clear();
        runtime.Frame();
        return results;
    }
    // Reading back() relies on the manager reporting at least once per frame, which it does even
    // when there are no pieces.
    bool Fits() { return MoveAndStep("", {}).back(); }

    std::vector<bool> results;
};

TEST_F(FitTest, APieceFitsWhileItTouchesTheZoneAndItsPointsAreInTheRectangle) {
    Puzzle({Zone("Zone", 0), Piece("Piece", 5, {0})});
    EXPECT_EQ(MoveAndStep("", {}), std::vector<bool>{false}) << "one result a frame";
    EXPECT_EQ(MoveAndStep("Piece", {0.5f, 0}), std::vector<bool>{true});
    // A point exactly on the rectangle's corner is inside.
    Object("Piece/P0").transform().SetLocalPosition({0.5f, 1, 0});
    // The piece is at (0.5, 0), so the point's world place is (1, 1), equal to the upper bound. At
    // 0.51 it becomes 1.01 and falls outside, although the piece still touches the trigger.
    EXPECT_TRUE(Fits());
    Object("Piece/P0").transform().SetLocalPosition({0.51f, 1, 0});
    EXPECT_FALSE(Fits());
    Object("Piece/P0").transform().SetLocalPosition({0, 0, 0});
    EXPECT_EQ(MoveAndStep("Piece", {5, 0}), std::vector<bool>{false});
    // Entering, leaving and repeated checks do not change the manager's lists.
    EXPECT_EQ(Get<FitManager>("Fit").incomings.size(), 1u);
    EXPECT_EQ(Get<FitManager>("Fit").zones.size(), 1u);
}

TEST_F(FitTest, ThePointsCountOnlyInZonesWhoseTriggerThePieceTouches) {
    // The zone's trigger lies 10 units to the left of its rectangle.
    Puzzle({Zone("Zone", 0, "FitZone", R"({ "component": "BoxCollider2D", "size": [2, 2], "offset": [-10, 0], "isTrigger": true })"),
            Piece("Piece", 5, {0})});
    // The trigger spans x from -11 to -9, while the rectangle runs from -1 to 1. Each condition is
    // met alone first, then both together.
    EXPECT_FALSE(MoveAndStep("Piece", {0, 0}).back()) << "inside the rectangle, touching no trigger";
    EXPECT_FALSE(MoveAndStep("Piece", {-10, 0}).back()) << "touching the trigger, outside the rectangle";
    // The point reaches back into the rectangle while the piece touches the trigger.
    Object("Piece/P0").transform().SetLocalPosition({10, 0, 0});
    // With the piece at x = -10, an offset of 10 puts the point at world x = 0. The rectangle is
    // tested against the points, not against the piece's own position.
    EXPECT_TRUE(Fits());
}

TEST_F(FitTest, TwoPointsInTwoTouchedZonesFitAndEveryPieceMustFit) {
    // A wide piece over both zones' triggers, one point in each rectangle.
    Puzzle({Zone("Left", -1.5f), Zone("Right", 1.5f), Piece("Wide", 0, {-1.5f, 1.5f}), Piece("Other", 8, {0})});
    // Four units wide, the piece spans -2 to 2 and overlaps the triggers of Left (-2.5 to -0.5)
    // and Right (0.5 to 2.5).
    Object("Wide").GetComponent<BoxCollider2D>()->SetSize({4, 0.5f});
    MoveAndStep("Wide", {0, 0});
    EXPECT_EQ(MoveAndStep("Other", {8, 0}), std::vector<bool>{false}) << "the other piece is in no zone";
    // At a height of 0.5 the lower edge of this piece is at 0.25, level with the top of the wide
    // one, so the two solid boxes do not overlap.
    EXPECT_TRUE(MoveAndStep("Other", {1.5f, 0.5f}).back());
    // Asked about a single zone, a piece fits only if all its points are in it, and the point at
    // 1.5 is outside Left. The manager, in contrast, lets the points be spread over the touched
    // zones.
    EXPECT_TRUE(Get<FitIncoming>("Wide").CheckIncoming(&Get<FitZone>("Left")) == false) << "not every point is in Left";
}

TEST_F(FitTest, AZoneWithTwoTriggersStaysTouchedUntilThePieceLeavesBoth) {
    Puzzle({Zone("Zone", 0, "FitZone", R"({ "component": "BoxCollider2D", "size": [1, 2], "offset": [-0.75, 0], "isTrigger": true },
                                          { "component": "BoxCollider2D", "size": [1, 2], "offset": [0.75, 0], "isTrigger": true })"),
            Piece("Piece", 5, {0})});
    EXPECT_TRUE(MoveAndStep("Piece", {0, 0}).back()) << "over both triggers";
    // The piece now spans 0.5 to 1, inside the right trigger (0.25 to 1.25) and clear of the left
    // one, which ends at -0.25. Leaving one trigger must not forget a zone that is still touched
    // through another.
    EXPECT_TRUE(MoveAndStep("Piece", {0.75f, 0}).back()) << "left one, still on the other";
    EXPECT_FALSE(MoveAndStep("Piece", {5, 0}).back());
}

TEST_F(FitTest, OnlyTheExactTagWithAZoneCounts) {
    // "fitzone" differs in case only; the third is tagged right but carries no FitZone and is skipped.
    Puzzle({Zone("Lower", 0, "fitzone"), Piece("Piece", 5, {0}),
            R"({ "name": "Bare", "tag": "FitZone", "position": [10, 0], "components": [
                { "component": "BoxCollider2D", "size": [2, 2], "isTrigger": true } ] })"});
    // Position, trigger and rectangle would all be right here, so the tag's letter case alone
    // decides.
    EXPECT_FALSE(MoveAndStep("Piece", {0, 0}).back());
    EXPECT_FALSE(MoveAndStep("Piece", {10, 0}).back());
}

TEST_F(FitTest, EmptyCasesAndEntriesThatNoLongerExist) {
    Puzzle({});
    // The result asks whether any piece fails to fit, so with no pieces it is true.
    EXPECT_EQ(MoveAndStep("", {}), std::vector<bool>{true}) << "no pieces";
    Puzzle({Zone("Zone", 0), Piece("NoPoints", 5, {}), Piece("Piece", 6, {0})});
    MoveAndStep("Piece", {0, 0});
    // The piece without points is still at (5, 20), touching no zone, and does not hold the result
    // back.
    EXPECT_TRUE(Fits()) << "a piece without points fits anywhere";
    runtime.DestroyNow(&Object("Zone/Max"));
    EXPECT_FALSE(Fits()) << "a zone that lost a bound contains nothing";
    runtime.DestroyNow(&Object("Piece/P0"));
    EXPECT_FALSE(Fits()) << "a point that no longer exists is outside";
    runtime.DestroyNow(&Object("Piece"));
    // What remains is the piece without points, which fits by itself, so the result turns true
    // again even though the zone is still missing a bound.
    EXPECT_TRUE(Fits()) << "a destroyed piece is not examined";
}

} // namespace
