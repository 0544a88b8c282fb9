#pragma once

#include "data/tables/item_entities.h"
#include "shell/base_controller.h"

namespace vosk {

class ExpeditionComponent;

/// One reward of an expedition card: the first shows what it is, the others a question mark.
class ExpeditionItemComponent : public BaseController {
public:
    Node* ItemDetailGroup = nullptr;
    Node* QuestionMark = nullptr;
    Image* IconImage = nullptr;
    Text* IconText = nullptr;  ///< An inline icon in place of a picture.
    Text* LeftText = nullptr;
    Text* MiddleText = nullptr;
    Text* RightText = nullptr;
    int ItemID = 0;
    vosk::ExpeditionComponent* ExpeditionComponent = nullptr;

    static void BuildView(Node& root);

    const ItemsEntity::Param& ItemParam() const;
    void SetData(int itemId);
    void SetShowItemDetail(bool show);
};

}  // namespace vosk
