#pragma once

#include <optional>
#include <vector>

#include "meta/world_map/base_worldmap_controller.h"
#include "services/social/friend_places.h"

namespace vosk {

class AreaInMap;
class CoinController;
class SideBarCollect;
class SideBarPrestige;
class UIButtonController;

/// The root of the scene "WorldMap", which lies over the mine: the fifteen mines on one picture, where mines and
/// continents are bought and the player travels between them. It pans, and zooms by pinch or wheel.
class WorldMapController : public BaseWorldmapController, public MapFriendsPlaces {
public:
    static constexpr float TweenTime = 0.2F;  ///< Seconds that the side bars and their buttons slide.

    /// The enter button of the area tapped last.
    UIButtonController* currentEnterButton = nullptr;
    /// The selected area's mine order.
    int CurrentMine = 0;

    // The scene, which its view sets.
    Text* TextCash = nullptr;
    Text* TextSandCash = nullptr;
    Text* TextSakuraCash = nullptr;
    Node* viewPort = nullptr;  ///< The picture that zooms; its image is the sea.
    /// Each one's parent is its continent's offer, which holds the buy button.
    CoinController* SandContinentPrice = nullptr;
    CoinController* SakuraContinentPrice = nullptr;
    UIButtonController* ButtonResearchLab = nullptr;
    UIButtonController* ButtonWorkshop = nullptr;
    UIButtonController* ButtonExpedition = nullptr;
    UIButtonController* ButtonEventMine = nullptr;
    UIButtonController* ButtonPrestige = nullptr;
    UIButtonController* ButtonCollect = nullptr;
    UIButtonController* ButtonBack = nullptr;
    Button* SideBarClickout = nullptr;
    vosk::SideBarCollect* SideBarCollect = nullptr;
    vosk::SideBarPrestige* SideBarPrestige = nullptr;
    /// Their local x is where each bar slides to.
    Node* SideBarCollectEndX = nullptr;
    Node* SideBarPrestigeEndX = nullptr;
    ScrollView* scrollRect = nullptr;
    Node* canvasRectTransform = nullptr;
    // What a purchase lights up: a burst of light over the area and, for a continent, a banner.
    Node* Fanfare = nullptr;
    Image* FanfareRays = nullptr;
    Node* FanfareBanner = nullptr;
    Text* FanfareText = nullptr;

    /// By mine order.
    std::vector<AreaInMap*> AreaInMaps;
    Node& FriendsPlace(int mineOrder) override;

    Tween ButtonCollectTweener;
    Tween ButtonPrestigeTweener;
    Tween MapTweener;

    static void BuildView(Node& root);

    void checkCash();
    /// Shows what is bought, what can be bought next and what is still unknown.
    void OnBuyNewMine();
    void SetFocus(int areaID);
    AreaInMap* GetAreaById(int id) const;

    void OnClickBuySandContinent();
    void OnClickBuySakuraContinent();
    void OnClickResearchLab();
    void OnClickWorkshop();
    void OnClickExpedition();
    void OnClickEventMine();
    void comingsoon();

    /// Enters the selected mine: back to the running scene, or a journey to another.
    void goToSelectedMine();
    void backToMine();
    void hideCurrenButton();
    /// Celebrates a new mine, or a new continent, over its area, and then runs `then`. Taps wait meanwhile.
    void Celebrate(const AreaInMap& area, bool newContinent, Callback then);

    // The side bars.
    float ButtonCollectOriginalX();
    float ButtonPrestigeOriginalX();
    void OnOpenSideBarCollect();
    void OnOpenSideBarPrestige();
    /// Slides the map aside by as much as a side bar travels, so that the bar covers none of its mines, or back.
    void MakeWayForSideBar(float shift);
    void CloseSideBar();

    // Zooming.
    static constexpr float maxScale = 2.5F;
    static constexpr float minScale = 1;
    void CheckPinch();
    /// One step in the direction's sign; smaller while pinching. `focus` is the screen point that stays put.
    void Zoom(float direction, bool pinching, std::optional<Vec2> focus = {});
    /// Keeps the zoomed picture over the whole screen.
    void preventScrollOut();
    /// Zoomed in, the mines reach the screen's edges too, so the side tabs slide out of sight until the map is zoomed
    /// all the way out again, where they stand on the beach along its edges.
    void TuckTabsWhileZoomed();
    /// Scrolls the area into the middle, as far as the picture allows.
    void LookAt(const AreaInMap& area);

protected:
    void Awake() override;
    void Start() override;

private:
    Provide<MapFriendsPlaces> providedPlaces_{*this};
    void FixedUpdate() override;

    /// Pays for a continent whose first mine then comes free.
    void BuyContinent(ContinentType continent, const CoinController& price, int lastMineBefore);
    static float OriginalX(std::optional<float>& stored, const Node& node);

    Image* background = nullptr;
    float _Wcanvas = 0;
    float _Hcanvas = 0;
    // Where the side-bar buttons rest; empty until first read, as 0 is a place like any other.
    std::optional<float> _ButtonCollectOriginalX;
    std::optional<float> _ButtonPrestigeOriginalX;
    bool tabsTucked_ = false;
    /// Where each side tab rests: at its original place, or out of sight while the map is zoomed in.
    float ButtonCollectRestX();
    float ButtonPrestigeRestX();
    float TabTuckDistance() const;
};

}  // namespace vosk
