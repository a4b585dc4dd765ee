#pragma once
// Upgrade steps of the stored data, each run once: the last version whose step ran is kept under
// "DataUpdateVersion". This product registers no step.
#include <vector>

#include "app/data/UpdateStruct.h"
#include "foundation/core/SingletonBase.h"

namespace app {

class DataVersionUpdateTool : public foundation::SingletonBase<DataVersionUpdateTool> {
    friend class foundation::SingletonBase<DataVersionUpdateTool>;

public:
    int DefaultNumber = 0;

    // Keeps the list in ascending version order.
    static void AddStep(int number, foundation::DelegateDef::calleeVoid step);
    // Runs, in order, every step above the stored version, storing each version as its step ends.
    void DoDataUpdate();
    // A fresh install has nothing to upgrade: stores the last step's version.
    void OnFirstLogin();

private:
    DataVersionUpdateTool() = default;
    std::vector<UpdateStruct> _lstUpdateStructs;
};

}  // namespace app
