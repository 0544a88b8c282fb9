#pragma once

#include <string>
#include <vector>

#include "data/tables/skill_entity.h"
#include "shell/base_controller.h"

namespace vosk {

class UIButtonController;

/// A node of the laboratory's tree: a skill that is locked, can be unlocked, or is unlocked at a level. Its state is
/// drawn from the saved game by the laboratory.
class SkillPoint : public BaseController {
public:
    int id = 0;  ///< The skill's id.
    UIButtonController* button = nullptr;
    Text* Level = nullptr;     ///< Inside the group that only unlocked nodes show.
    std::vector<Image*> star;  ///< Each stands for two levels.
    Image* arrow = nullptr;
    Image* icon = nullptr;
    Image* blur = nullptr;         ///< While locked.
    Image* focus = nullptr;        ///< While it can be unlocked.
    Image* focusButton = nullptr;  ///< While selected.
    const SkillEntity::Param* SkillParam = nullptr;

    void Init(const SkillEntity::Param& param) { SkillParam = &param; }
    void SetUnlocked(bool unlocked);
    void SetUnlockAble(bool unlockable);
    void setLevel(float level);

    bool IsActive() const;
    bool IsUnlockable() const;
    bool IsMaxLevel() const { return CurrentLevel() == SkillParam->MaxLevel; }
    /// As saved; 0 while locked.
    int CurrentLevel() const;
    /// Skill points for the next level; 0 at the top.
    int CurrentCost() const;
    /// In percent.
    double CurrentValue() const;
    std::string DetailText() const;
    std::string DetailTextWithNext() const;

    /// The moment a skill lights up or rises: the node swells and a burst of light goes round it.
    void Celebrate(bool unlocked);

protected:
    void Start() override;

private:
    Node& LevelGroup() const;
};

}  // namespace vosk
