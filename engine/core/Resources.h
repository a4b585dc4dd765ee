#pragma once
// Built-in resources by path ("Prefabs/Workers/DrillWorker", "Configs/tblevel", "Sound/button_click").
// Each resource kind registers the file extensions it is stored with; a typed load answers none for a
// missing resource or for one of another kind. Loaded resources are cached by path and kind.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

class Resources {
public:
    using Loader = std::function<std::shared_ptr<Asset>(const std::string& path, const std::string& file)>;

    // Reads and decodes a file touching nothing shared and making no engine object; answers the
    // finisher that builds the asset (or none, having logged why).
    using Decoder = std::function<std::function<std::shared_ptr<Asset>()>(const std::string& path,
                                                                          const std::string& file)>;

    template <class T>
    static void RegisterKind(std::vector<std::string> extensions, Loader loader) {
        RegisterKind(std::type_index(typeid(T)), std::move(extensions), std::move(loader));
    }
    // A kind whose asynchronous loads decode on the decode thread.
    template <class T>
    static void RegisterDecodedKind(std::vector<std::string> extensions, Decoder decoder) {
        RegisterDecodedKind(std::type_index(typeid(T)), std::move(extensions), std::move(decoder));
    }

    // The name a text kind's parser gives in its errors: the resource path, or the file it was read from.
    enum class ParseSource { Path, File };
    using TextParser =
        std::function<std::shared_ptr<Asset>(const std::string& text, const std::string& source)>;
    // A kind stored as text and read by `T::Parse(text, source)`, given the file's text without its
    // byte-order mark; a file that cannot be read is logged and loads none.
    template <class T>
    static void RegisterTextKind(std::vector<std::string> extensions, ParseSource source) {
        RegisterTextKind(std::type_index(typeid(T)), std::move(extensions), source,
                         [](const std::string& text, const std::string& name) -> std::shared_ptr<Asset> {
                             return T::Parse(text, name);
                         });
    }

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(std::type_index(typeid(T)), path));
    }
    // Completes in a later frame, always on the main thread: kinds decoded off the thread in the next
    // frame, waiting for the decode so that runs repeat (or, without waiting, as soon as it is done),
    // the others one request per frame.
    template <class T>
    static void LoadAsync(std::string_view path, std::function<void(std::shared_ptr<T>)> done) {
        LoadAsync(std::type_index(typeid(T)), path, [done = std::move(done)](std::shared_ptr<Asset> a) {
            done(std::static_pointer_cast<T>(a));
        });
    }

    // Text resources without the kind machinery: the text of "<path>.json|.txt|.xml|.bytes", BOM removed.
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);

    static void UnloadAll();
    // UnloadAll, the loads still waiting or decoding dropped, frames waiting for decodes again.
    static void Reset();
    // Pumps asynchronous loads; the runtime calls it once per frame.
    static void Pump();
    // Whether a frame waits for the decodes that are due (the default; a windowed game does not).
    static void SetWaitForDecodes(bool wait);

    static void RegisterKind(std::type_index kind, std::vector<std::string> extensions, Loader loader);
    static void RegisterDecodedKind(std::type_index kind, std::vector<std::string> extensions,
                                    Decoder decoder);
    static void RegisterTextKind(std::type_index kind, std::vector<std::string> extensions,
                                 ParseSource source, TextParser parse);
    static std::shared_ptr<Asset> Load(std::type_index kind, std::string_view path);
    static void LoadAsync(std::type_index kind, std::string_view path,
                          std::function<void(std::shared_ptr<Asset>)> done);
};

std::string StripBom(std::string text);

}  // namespace engine
