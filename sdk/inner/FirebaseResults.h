#pragma once
// The result records of the analytics platform's other services (authentication, database, document
// store, file storage), and their small value types. No such service is wired: every request answers
// a record with succeed false.
#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/core/Bytes.h"

namespace ThirdInnerSdk {

struct FirebaseResult {
    bool succeed = false;
    int errCode = 0;
    std::string errMsg;
};

struct FirebaseAuthResult : FirebaseResult {};
struct FirebaseFirestoreSetResult : FirebaseResult {};
struct FirebaseFirestoreUpdateResult : FirebaseResult {};
struct FirebaseFirestoreGetDataResult : FirebaseResult {
    std::map<std::string, std::any> dicData;
};
struct FirebaseFirestoreIncrementResult : FirebaseResult {
    int64_t value = 0;
};
struct FirebaseFirestoreTryCreateFileResult : FirebaseResult {
    bool isCreate = false;
};
struct FirebaseFirestoreDelDataResult : FirebaseResult {};
struct FirebaseDatabaseSetResult : FirebaseResult {};
struct FirebaseDatabaseGetResult : FirebaseResult {
    std::string value;
};
struct FirebaseDatabaseIncResult : FirebaseResult {
    int64_t value = 0;
};
struct FirebaseStorageGetMetaDataResult : FirebaseResult {
    std::map<std::string, std::string> customData;
};
struct FirebaseStorageUploadResult : FirebaseResult {};
struct FirebaseStorageDownloadResult : FirebaseResult {
    foundation::Bytes fileContent;
};
struct FirebaseStorageDeleteDataResult : FirebaseResult {};

enum FIRESTORE_DATA_TYPE { FSDT_SERVERTIME = 0 };
struct FireStoreData {
    FIRESTORE_DATA_TYPE DataType = FSDT_SERVERTIME;
    int64_t DataValue = 0;
};
enum class FirestoreSetOpt { OverWrite = 0, MergeAll = 1 };
enum FIREBASE_LOGIN_TYPE { FS_LOGIN_ANONYMOUS = 0, FS_LOGIN_GOOGLE = 1, FS_LOGIN_FACEBOOK = 2 };
struct FIREBASE_PROVIDER_ID {
    static constexpr const char* FIREBASE = "firebase";
    static constexpr const char* GOOGLE = "google.com";
    static constexpr const char* APPLE = "apple.com";
};
enum class ZEF_FIREBASE_ERROR { UNKNOWN = 0, LOGINING = 1, HASLOGIN = 2 };

// The answer of every request to a service that is not there.
template <class R>
R NotImplemented() {
    R r;
    r.succeed = false;
    r.errCode = -1;
    r.errMsg = "interface not implement";
    return r;
}

}  // namespace ThirdInnerSdk
