// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include "support/Recorder.h"

#include "core/log/Log.h"
#include "core/scene/SceneManager.h"
#include "core/object/SceneObject.h"
#include "core/registry/Json.h"
#include "core/scene/ContentLibrary.h"
#include "core/scene/GameContent.h"
#include "core/scene/SceneLoader.h"
#include "core/scene/Template.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace Engine::Testing {

namespace fs = std::filesystem;

// Bounded so that the run stays short, and shorter under the sanitizers (g++ defines __SANITIZE_ADDRESS__ there);
// the seeds make every failure reproducible.
#ifdef __SANITIZE_ADDRESS__
constexpr int kMutationsPerFile = 200;
constexpr int kMutationsPerGameCheck = 60;
constexpr int kMutationsPerScript = 600;
#else
constexpr int kMutationsPerFile = 600;
constexpr int kMutationsPerGameCheck = 150;
constexpr int kMutationsPerScript = 2000;
#endif

// Reads in binary mode, so the bytes can be written back exactly as they were. A file that cannot
// be opened gives an empty string, which Mutate then reports.
inline std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole file. The stream is a temporary, so the file is flushed and closed when the
// statement ends, before a check reads it.
inline void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

/// Makes seeded faulty variants of one JSON text.
class Mutator {
public:
    // The same seed and text give the same mutation, since all choices draw from this one
    // generator. Adding, removing or reordering a Pick call changes what the existing seeds
    // produce.
    explicit Mutator(uint32_t seed) : rng_(seed) {}

    /// The mutated text and the name of the mutation, for the failure message.
    std::pair<std::string, std::string> Mutate(const std::string& text) {
        // The false argument makes a syntax error give a discarded value instead of an exception.
        Json doc = Json::parse(text, nullptr, false);
        const int op = Pick(14);
        // Text that does not parse has no nodes to change, so it is truncated whatever operation
        // was drawn.
        if (op == 0 || doc.is_discarded()) return {TruncateText(text), "truncate"};
        if (op == 1) return {InsertBytes(text), "insert bytes"};
        std::vector<Json::json_pointer> nodes;
        // The root is collected too, so there is at least one node to pick from.
        Collect(doc, Json::json_pointer(), nodes);
        Json::json_pointer at = nodes[Pick(nodes.size())];
        Json& n = doc[at];
        std::string name;
        // Operations 0 and 1 worked on the raw text and have already returned; 2 to 12 have their
        // own cases and 13 is the default.
        switch (op) {
        case 2: name = "change type"; n = OtherType(); break;
        case 3: name = "extreme number"; n = ExtremeNumber(); break;
        case 4: name = "drop"; Drop(doc, at); break;
        case 5: name = "duplicate"; Duplicate(doc, at); break;
        case 6: name = "rename key"; RenameKey(doc, at); break;
        // A value that is not a string has no letters to change, so it gets another type instead.
        case 7: name = "rename string"; if (n.is_string()) n = OneLetterOff(n.get<std::string>()); else n = OtherType(); break;
        case 8: name = "bad reference"; n = BadReference(n); break;
        case 9: name = "nest in array"; n = Json::array({n}); break;
        // An object becomes {}, and any other value, scalars included, becomes [].
        case 10: name = "empty"; n = n.is_object() ? Json::object() : Json::array(); break;
        case 11: name = "deep nesting"; n = DeepNesting(); break;
        case 12: name = "long string"; LongString(doc, at); break;
        default: name = "deep children"; n = DeepChildren(); break;
        }
        // The pointer was taken before the change, so it gives the place in the original document,
        // even if the node has since been dropped or renamed.
        return {doc.dump(), name + " at " + at.to_string()};
    }

    // Returns 0 to n - 1, each equally likely. n must be at least 1, because n - 1 would wrap
    // around for 0; callers with possibly empty text therefore pass size() + 1.
    size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

    // Any length from nothing to the full text can be kept, so the result may be empty or
    // unchanged.
    std::string TruncateText(const std::string& text) { return text.substr(0, Pick(text.size() + 1)); }

    // Inserts 1 to 8 bytes of any value, anywhere from the front to just past the end. They can
    // break the UTF-8 encoding as well as the JSON syntax.
    std::string InsertBytes(std::string text) {
        const size_t count = 1 + Pick(8);
        const size_t at = Pick(text.size() + 1);
        std::string bytes;
        for (size_t i = 0; i < count; ++i) bytes += static_cast<char>(Pick(256));
        return text.insert(at, bytes);
    }

    // Inserts, erases or replaces one character. The position may be one past the end, which suits
    // an insertion; the other two pull it back to the last character, so for "ab" position 2
    // appends on insertion but erases the "b". An empty string can only grow. A replacement may
    // draw the letter already there and change nothing.
    std::string OneLetterOff(std::string s) {
        const size_t at = Pick(s.size() + 1);
        const char letter = static_cast<char>('a' + Pick(26));
        switch (s.empty() ? 0 : Pick(3)) {
        case 0: s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), letter); break;
        case 1: s.erase(std::min(at, s.size() - 1), 1); break;
        default: s[std::min(at, s.size() - 1)] = letter; break;
        }
        return s;
    }

private:
    // Lists a pointer to each value in the document, parents before their children, starting with
    // the empty pointer for the root.
    static void Collect(const Json& j, const Json::json_pointer& at, std::vector<Json::json_pointer>& out) {
        out.push_back(at);
        if (j.is_object())
            for (auto it = j.begin(); it != j.end(); ++it) Collect(it.value(), at / it.key(), out);
        else if (j.is_array())
            for (size_t i = 0; i < j.size(); ++i) Collect(j[i], at / i, out);
    }

    Json OtherType() {
        static const std::array<Json, 9> values = {Json(nullptr), Json(true),         Json(0),
                                                   Json(1.5),     Json("x"),          Json::array(),
                                                   Json::object(), Json::array({1, 2}), Json::object({{"ref", "."}})};
        return values[Pick(values.size())];
    }

    // Most of these lie at or past the edge of an integer type: -2147483649 is one below the
    // 32-bit signed range, 4294967296 one above the unsigned one, and 1e19 exceeds a signed but
    // not an unsigned 64-bit integer. Others test fractions, negative zero and very small or large
    // doubles.
    Json ExtremeNumber() {
        static const std::array<Json, 14> values = {
            Json(1e300),   Json(-1e300), Json(-2147483649LL), Json(2147483648LL), Json(INT64_MAX), Json(INT64_MIN),
            Json(UINT64_MAX), Json(4294967296LL), Json(-1), Json(1e-300), Json(-0.0), Json(3.5), Json(1e19),
            Json(-9.3e18)};
        return values[Pick(values.size())];
    }

    // Puts a faulty path where a path is expected. An object with "ref" or "target" keeps its
    // other members, so that the path is the only fault; a string is replaced by the path, and
    // anything else becomes a reference object.
    Json BadReference(const Json& n) {
        static const std::array<const char*, 10> paths = {".", "./..", "", "..", "/", "./", "Missing/Path",
                                                          "./../..", "Canvas/", "//"};
        const std::string path = paths[Pick(paths.size())];
        if (n.is_object() && n.contains("ref")) {
            Json r = n;
            r["ref"] = path;
            return r;
        }
        if (n.is_object() && n.contains("target")) {
            Json r = n;
            r["target"] = path;
            return r;
        }
        if (n.is_string()) return path;
        return Json::object({{"ref", path}});
    }

    void Drop(Json& doc, const Json::json_pointer& at) {
        // The root has no parent to be erased from, so dropping it leaves an empty object.
        if (at.empty()) {
            doc = Json::object();
            return;
        }
        Json& parent = doc[at.parent_pointer()];
        // An object erases by key and an array by index, so for an array the last part of the
        // pointer is turned into a number.
        if (parent.is_object()) parent.erase(at.back());
        else parent.erase(static_cast<size_t>(std::stoul(at.back())));
    }

    // In an array the copy goes directly before the original. An object cannot hold the same key
    // twice, so there the copy gets a key that is one letter off. The root is left as it is.
    void Duplicate(Json& doc, const Json::json_pointer& at) {
        if (at.empty()) return;
        Json& parent = doc[at.parent_pointer()];
        // This must be a copy, because inserting into the parent can move its elements and leave a
        // reference dangling.
        const Json copy = doc[at];
        if (parent.is_array()) parent.insert(parent.begin() + static_cast<std::ptrdiff_t>(std::stoul(at.back())), copy);
        else parent[OneLetterOff(at.back())] = copy;
    }

    void RenameKey(Json& doc, const Json::json_pointer& at) {
        // The root and array elements have no key to rename, so they change type instead.
        if (at.empty() || !doc[at.parent_pointer()].is_object()) {
            doc[at] = OtherType();
            return;
        }
        Json& parent = doc[at.parent_pointer()];
        // The value is saved before the erase destroys it, then put back under the altered key.
        Json value = parent[at.back()];
        parent.erase(at.back());
        parent[OneLetterOff(at.back())] = std::move(value);
    }

    // Makes a string of 100000 to 100999 equal letters. For a member of an object it becomes the
    // key about half the time and the value otherwise; elsewhere it is always the value.
    void LongString(Json& doc, const Json::json_pointer& at) {
        const std::string s(100000 + Pick(1000), static_cast<char>('a' + Pick(26)));
        if (!at.empty() && doc[at.parent_pointer()].is_object() && Pick(2) == 0) {
            Json& parent = doc[at.parent_pointer()];
            Json value = parent[at.back()];
            parent.erase(at.back());
            parent[s] = std::move(value);
        } else {
            doc[at] = s;
        }
    }

    // Makes 100 to 3099 arrays inside one another. The text is balanced and therefore valid JSON,
    // so it is the reader's handling of depth that is tested, not its syntax check.
    Json DeepNesting() {
        const size_t depth = 100 + Pick(3000);
        std::string text(depth, '[');
        text += std::string(depth, ']');
        return Json::parse(text, nullptr, false);
    }

    // Wraps a leaf object in 50 to 1049 parents, from the inside out. Each level has a name and
    // children as scene objects do, so a reader that follows children goes down the whole chain.
    Json DeepChildren() {
        Json o = {{"name", "Leaf"}};
        const size_t depth = 50 + Pick(1000);
        for (size_t i = 0; i < depth; ++i) o = Json{{"name", "N"}, {"children", Json::array({std::move(o)})}};
        return o;
    }

    // The only source of randomness, advanced by each Pick.
    std::mt19937 rng_;
};

/// Whether some problem names file (or a file the mutated text itself names, such as a scene of build.json).
inline bool NamesTheFile(const std::vector<ContentProblem>& problems, const std::string& file, const std::string& text) {
    // One matching problem is enough; others may name different files. A problem with an empty
    // file name must not count through the text search, because an empty string is found in any
    // text.
    for (const auto& p : problems)
        if (p.file == file || (!p.file.empty() && text.find(p.file) != std::string::npos)) return true;
    return false;
}

inline std::string Describe(const std::vector<ContentProblem>& problems) {
    std::string out;
    // Cuts each message to 300 characters, since a mutation can put a string of 100000 letters
    // into it.
    for (const auto& p : problems) out += "\n  " + p.ToString().substr(0, 300);
    return out;
}

/// Seeded mutations of the files of a game copy, each run through a check that reports what went wrong.
class ContentMutationTest : public RuntimeTest {
protected:
    // The process id keeps test processes that run at the same time out of each other's copies.
    ContentMutationTest() { copies_ = fs::temp_directory_path() / fmt::format("perch-mutation-{}", getpid()); }
    ~ContentMutationTest() override { fs::remove_all(copies_); }

    /// A fresh copy of a game folder of the source tree, to mutate files in.
    fs::path CopyGame(const std::string& game) {
        const fs::path to = copies_ / fs::path(game).filename();
        // Files left from an earlier copy would otherwise mix with the new ones.
        fs::remove_all(to);
        fs::create_directories(to);
        fs::copy(fs::path(PERCH_SOURCE_DIR) / game, to, fs::copy_options::recursive);
        return to;
    }

    /// Runs check for each seeded mutation of file in the game copy dir, restoring the file afterwards.
    void Mutate(const fs::path& dir, const std::string& file, int count,
                const std::function<void(const std::string& text, const std::string& what)>& check) {
        const std::string original = ReadText(dir / file);
        // An empty text means a missing or unreadable file. Without this the loop would mutate
        // nothing and could still pass.
        ASSERT_FALSE(original.empty()) << file;
        // Stops after five failures. The count is not reset between calls, so several files
        // mutated in one test share the limit.
        for (int seed = 0; seed < count && failures_ < 5; ++seed) {
            // Mixing in the file name gives each file its own series of mutations, while a seed
            // and a file name together still repeat the same one.
            Mutator m(static_cast<uint32_t>(seed) * 7919u + static_cast<uint32_t>(std::hash<std::string>{}(file)));
            // Each mutation starts from the original, so faults do not pile up from seed to seed.
            auto [text, what] = m.Mutate(original);
            // The checks read the game from disk, so the mutated text has to be in the file before
            // they run.
            WriteText(dir / file, text);
            const std::string where = fmt::format("{} seed {}: {}", file, seed, what);
            // A faulty file should lead to reported problems, not to an exception. One that
            // escapes is recorded as a failure, and the loop goes on with the next seed.
            try {
                check(text, where);
            } catch (const std::exception& e) {
                Fail(where + ": exception escaped: " + e.what());
            } catch (...) {
                Fail(where + ": exception escaped");
            }
        }
        WriteText(dir / file, original);
    }

    // Records a failure without ending the test. Checks should report through this, because a bare
    // ADD_FAILURE would not count towards the limit in Mutate.
    void Fail(const std::string& message) {
        ++failures_;
        ADD_FAILURE() << message;
    }

    /// A scene file: loaded into a builder, either made or dropped whole with problems naming it.
    void CheckScene(const fs::path& dir, const std::string& file, const std::string& text, const std::string& where) {
        // A new library for each check, so that nothing loaded under an earlier mutation is
        // reused.
        ContentLibrary library(dir);
        SceneBuilder builder;
        SceneLoader loader(library);
        const auto problems = loader.LoadScene(file, builder);
        // Many mutations leave a valid scene, so having no problems is an accepted result.
        if (problems.empty()) return;
        if (!builder.roots().empty()) Fail(where + ": a faulty scene left objects" + Describe(problems));
        if (!NamesTheFile(problems, file, text)) Fail(where + ": no problem names the file" + Describe(problems));
    }

    /// The whole game checked: problems name the mutated file (or one it names).
    void CheckWholeGame(const fs::path& dir, const std::string& file, const std::string& text, const std::string& where) {
        const auto problems = CheckGame(dir);
        if (!problems.empty() && !NamesTheFile(problems, file, text))
            Fail(where + ": no problem names the file" + Describe(problems));
    }

    /// The scene file through the runtime's build list: a faulty one makes no scene at all, a sound one (however odd
    /// its values) runs a few frames without crashing.
    void CheckBuildListLoad(const fs::path& dir, const std::string& file, const std::string& where) {
        Runtime run;
        // This runtime is separate from the fixture's and needs its own log sink and preferences.
        run.Provide(std::make_unique<CaptureLogSink>());
        run.Provide(std::make_unique<PreferencesService>());
        std::vector<ContentProblem> refused;
        // Refusing the whole game is an accepted outcome here; what the problems say is tested by
        // the other checks.
        if (!LoadGame(dir, run, refused)) return;
        // A scene is listed under its file name without folder or extension, so "scenes/Home.json"
        // is looked up as "Home".
        const int index = run.scenes().BuildIndexOf(fs::path(file).stem().string());
        if (index < 0) return;
        const size_t before = run.scenes().loadedScenes().size();
        // A scene that loads runs three frames, so odd values get used and not just read. If
        // loading fails, the number of loaded scenes must be the same as before.
        if (run.scenes().LoadSceneNow(index)) run.RunFrames(3);
        else if (run.scenes().loadedScenes().size() != before) Fail(where + ": a failed load left a scene");
    }

    /// A template or data asset read alone by a fresh library: either loaded or refused with problems naming it.
    void CheckAssetMutations(const fs::path& dir, const std::string& file, const TypeInfo* wanted) {
        Mutate(dir, file, kMutationsPerFile, [&](const std::string& text, const std::string& where) {
            ContentLibrary library(dir);
            std::vector<ContentProblem> problems;
            std::shared_ptr<void> asset = library.Load(file, wanted, problems);
            // An asset must not come back together with problems; the loader has to give one or
            // the other.
            if (!problems.empty() && asset) Fail(where + ": a faulty asset was loaded" + Describe(problems));
            if (!problems.empty() && !NamesTheFile(problems, file, text)) Fail(where + ": no problem names the file");
        });
    }

    // The folder that holds all game copies of this test; the destructor deletes it.
    fs::path copies_;
    int failures_ = 0;
};

/// One content file of a game folder of the source tree.
struct ContentFile {
    // The path of the game folder below the source directory.
    const char* game;
    // The path of the file within the game folder, extension included.
    const char* file;
};

/// A test name for a content file ("game_scenes_Home").
inline std::string ContentFileName(const ::testing::TestParamInfo<ContentFile>& info) {
    std::string name = fs::path(info.param.game).filename().string() + "_" + info.param.file;
    // Cuts the extension at the last dot; a name without a dot stays whole. Files that differ only
    // in extension or punctuation would get the same test name, and names within a suite must be
    // unique.
    name = name.substr(0, name.rfind('.'));
    // Test names may hold only letters, digits and underscores, so a slash becomes an underscore.
    // The cast is needed because isalnum is undefined for negative char values.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

} // namespace Engine::Testing
