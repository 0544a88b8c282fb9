#pragma once

#include <string>
#include <vector>

#include "shell/prelude.h"

namespace vosk {

/// The picture story of the very first start: three pages, one after another, then a tap to begin.
class UIStoryController : public Component {
public:
    Image* bg = nullptr;
    Image* page1 = nullptr;
    Image* page2 = nullptr;
    Image* page3 = nullptr;
    Text* textContent = nullptr;
    Button* bkgImage = nullptr;

    static void BuildView(Node& root);

    /// The caller has activated the node.
    void ShowStory();
    void OnClickBg();

protected:
    void Awake() override;

private:
    Routine RevealPages();
    void RevealPage();
    void Finish();
    void ShowLine(std::string text);
    Routine Close();

    std::vector<Image*> page_queue_list;  ///< Not yet revealed.
    bool showSlideFinish = false;
};

}  // namespace vosk
