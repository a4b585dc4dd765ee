/*
 * Turns the permission answer into either a retry event or a final completion event.
 */
#include "sdk/inner/LocalUtil.h"

#include "sdk/ThirdEvent.h"

namespace ThirdInnerSdk {

void LocalUtil::onReqIDFAPermissionCallback(bool isPermission, bool needRetry) {
    // Refusals one to three can retry; the fourth completes with false. The count is never reset.
    if (!isPermission && needRetry && _retryCnt < MAX_RETRY_CNT) {
        ++_retryCnt;
        ThirdSdk::ThirdEvent::inst().SendEvent(ThirdSdk::TET_IDFA_PERMISSION_RETRY);
        return;
    }
    ThirdSdk::ThirdEvent::inst().SendEvent(ThirdSdk::TET_IDFA_PERMISSION_REQ_INTERNAL_COMPLETE, isPermission);
}

}  // namespace ThirdInnerSdk
