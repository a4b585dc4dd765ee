#pragma once
// The tracking-permission answer of the platform, with its bounded retries.
namespace ThirdInnerSdk {

class LocalUtil {
public:
    static constexpr int MAX_RETRY_CNT = 3;

    // Refused with a retry asked for and retries left: counts one and raises the retry event; otherwise
    // raises the internal completion with the answer.
    static void onReqIDFAPermissionCallback(bool isPermission, bool needRetry);

private:
    static inline int _retryCnt = 0;
};

}  // namespace ThirdInnerSdk
