#pragma once

#include <memory>

#include "mine/base_mine_controller.h"

namespace vosk {

class BaseDialog;
class BaseManagerController;
class LevelTextController;
class StationModel;
struct ManagerSavegame;
struct MineSavegame;

/// What a shaft, the elevator and the warehouse have in common: a level with its sign, a manager's seat, and workers.
class Station : public BaseMineController {
public:
    vosk::LevelTextController* LevelTextController = nullptr;

    virtual StationModel& Model() const = 0;
    virtual BaseManagerController& Seat() const = 0;
    /// The saved mine that the scene plays.
    vosk::MineSavegame& MineSave() const;

    /// For levels that have been paid for. It grants their super cash.
    void LevelUp(int levelOffset);
    virtual void SetLevel(int level);
    /// Shows what the cash would buy.
    virtual void CheckUpgradable();
    /// Dresses the workers after the worn card.
    virtual void SetSkinWorker() = 0;

    bool CheckHasManager() const { return SavedManager() != nullptr; }
    /// A manager has sat down: everyone who is resting sets off.
    virtual void StartAllWorkers() = 0;
    /// The seated manager's skill begins, and ends.
    void OnActiveManager();
    void OnDeactiveManager();

    /// Like every tutorial check, true when it placed its pointer.
    bool CheckToTutActiveEffectManager();

protected:
    void Start() override;
    /// Seats the manager that the save names, if any.
    void InitManager();
    /// The worn card's place in `ANIMATION::WORKER_SKIN`.
    int SkinIndex() const;

    /// 0 until the station is bought or first shown.
    virtual int& SavedLevel() const = 0;
    virtual std::shared_ptr<ManagerSavegame> SavedManager() const = 0;
    virtual BaseDialog& UpgradeDialog() const = 0;

private:
    void OnClickLevelUp();
};

}  // namespace vosk
