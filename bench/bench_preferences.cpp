// SPDX-License-Identifier: MIT
// Durable preference writes: our store against a bare SQLite upsert with the same settings, and one frame of many
// writes against many frames of one write, counted in file syncs through a VFS shim.
#include "core/prefs/PreferencesStore.h"
#include "platform/storage/PreferencesFile.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// --- A VFS that wraps the default one and counts xSync calls. ---

long syncCount = 0;
// Null until InstallCountingVfs looks it up. Open calls through it, so it must be set before
// SQLite opens a file.
sqlite3_vfs* defaultVfs = nullptr;
// Has static storage because SQLite keeps the pointer it is registered with, not a copy.
sqlite3_vfs countingVfs;

// SQLite sees only a sqlite3_file*, so base must stay the first member: the casts in Real and Open
// rely on both addresses being the same.
struct CountingFile {
    sqlite3_file base;
    sqlite3_file* real; // the default VFS's file, stored right behind this struct
};

// Valid only for a file that went through Open, which sets the real pointer.
sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<CountingFile*>(f)->real; }
const sqlite3_io_methods& RealMethods(sqlite3_file* f) { return *Real(f)->pMethods; }

// The forwarders pass Real(f) rather than f, since the default VFS casts the pointer it gets to
// its own file struct. Result codes go back to SQLite unchanged.
int Close(sqlite3_file* f) { return RealMethods(f).xClose(Real(f)); }
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return RealMethods(f).xRead(Real(f), b, n, o); }
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) { return RealMethods(f).xWrite(Real(f), b, n, o); }
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return RealMethods(f).xTruncate(Real(f), size); }
// Counts before forwarding, so a sync that fails counts too. The counter is shared by all files
// opened through this VFS, the database and its write-ahead log alike.
int Sync(sqlite3_file* f, int flags) {
    ++syncCount;
    return RealMethods(f).xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return RealMethods(f).xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return RealMethods(f).xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return RealMethods(f).xUnlock(Real(f), level); }
int CheckReserved(sqlite3_file* f, int* out) { return RealMethods(f).xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return RealMethods(f).xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return RealMethods(f).xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return RealMethods(f).xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return RealMethods(f).xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return RealMethods(f).xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { RealMethods(f).xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return RealMethods(f).xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** out) { return RealMethods(f).xFetch(Real(f), o, n, out); }
int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return RealMethods(f).xUnfetch(Real(f), o, p); }

// Version 3 tells SQLite that the shared-memory methods, which WAL mode uses, and the fetch
// methods are present. They forward without a check, so the default VFS's files must provide them
// too.
const sqlite3_io_methods countingMethods = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReserved,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = Fetch,
    .xUnfetch = Unfetch,
};

// The VFS argument SQLite passes is countingVfs. It goes unused, and the default VFS is handed its
// own struct instead.
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* self = reinterpret_cast<CountingFile*>(f);
    // SQLite allocates szOsFile bytes for each file, and InstallCountingVfs makes that large
    // enough for both structs, so the real file starts at the first byte after this one.
    self->real = reinterpret_cast<sqlite3_file*>(self + 1);
    const int rc = defaultVfs->xOpen(defaultVfs, name, self->real, flags, outFlags);
    // SQLite calls xClose after a failed open as well if pMethods is set. Copying the real file's
    // null or non-null state closes it exactly when the default VFS expects it.
    self->base.pMethods = self->real->pMethods ? &countingMethods : nullptr;
    return rc;
}

// Installed as the default VFS, so the store under test uses it without knowing. The other VFS methods are the
// default one's: they get our struct, which carries the same limits and app data.
void InstallCountingVfs() {
    // The lookup has to come before the registration below; afterwards it would return
    // countingVfs, and Open would call itself.
    defaultVfs = sqlite3_vfs_find(nullptr);
    countingVfs = *defaultVfs;
    countingVfs.zName = "counting";
    // Room for both structs in one allocation: with 16 bytes here and 120 for the default VFS's
    // file, SQLite would reserve 136.
    countingVfs.szOsFile = static_cast<int>(sizeof(CountingFile)) + defaultVfs->szOsFile;
    countingVfs.xOpen = Open;
    // The copied link belongs to SQLite's list of registered VFSes; registering sets a new one.
    countingVfs.pNext = nullptr;
    sqlite3_vfs_register(&countingVfs, 1);
}

// --- Helpers. ---

class TempDir {
public:
    TempDir() {
        const char* base = std::getenv("PERCH_BENCH_DIR");
        // PERCH_BENCH_DIR chooses the file system under test, which matters because the cost of a
        // sync depends on it.
        std::string pattern = ((base ? fs::path(base) : fs::temp_directory_path()) / "perch-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, hence the writable buffer. If it fails, path_ stays
        // empty and the destructor removes nothing.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// Takes the count from before the timed loop, as syncCount runs on across benchmarks. The library
// divides by the iterations: 500 syncs in 500 iterations show as 1.
void ReportSyncs(benchmark::State& state, long before) {
    state.counters["syncs/iter"] =
        benchmark::Counter(static_cast<double>(syncCount - before), benchmark::Counter::kAvgIterations);
}

// Keys(2) gives Level0Stars and Level1Stars; the names are distinct, so no write in a batch
// replaces another.
std::vector<std::string> Keys(int n) {
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) keys.push_back("Level" + std::to_string(i) + "Stars");
    return keys;
}

// --- (a) One durable write per frame. ---

void BM_StoreWriteAndFlush(benchmark::State& state) {
    // Declared before the store so that it is destroyed after it, and the folder goes only once
    // the store is gone.
    TempDir dir;
    Engine::PreferencesStore store;
    if (!Engine::PreferencesFile::Open(store, dir.Path())) return state.SkipWithError("cannot open the store");
    std::int32_t i = 0;
    // Read after opening, so syncs made while setting up the file are not counted.
    const long before = syncCount;
    for (auto _ : state) {
        // The value rises each time, so no iteration writes what is already stored.
        store.SetInt("LastCompletedLevel", ++i);
        store.Flush();
    }
    ReportSyncs(state, before);
}
BENCHMARK(BM_StoreWriteAndFlush);

void BM_RawSqliteUpsertTransaction(benchmark::State& state) {
    TempDir dir;
    sqlite3* db = nullptr;
    const fs::path file = dir.Path() / "raw.sqlite3";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK ||
        sqlite3_exec(db,
                     "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL,"
                     " type INTEGER NOT NULL CHECK (type BETWEEN 0 AND 2), value) WITHOUT ROWID;",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle that needs closing; closing null does nothing.
        sqlite3_close(db);
        return state.SkipWithError("cannot create the database");
    }
    sqlite3_stmt *begin = nullptr, *upsert = nullptr, *commit = nullptr;
    // The three statements are prepared once, outside the loop, so parsing SQL is not part of the
    // timing.
    sqlite3_prepare_v3(db, "BEGIN", -1, SQLITE_PREPARE_PERSISTENT, &begin, nullptr);
    sqlite3_prepare_v3(db,
                       "INSERT INTO prefs(key, type, value) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    sqlite3_prepare_v3(db, "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &commit, nullptr);
    static constexpr char kKey[] = "LastCompletedLevel";
    int i = 0;
    const long before = syncCount;
    for (auto _ : state) {
        sqlite3_step(begin);
        sqlite3_reset(begin);
        // The length leaves out the terminating zero: 19 - 1 = 18 bytes. SQLITE_STATIC spares a
        // copy, which is fine as kKey outlives the statement.
        sqlite3_bind_text(upsert, 1, kKey, sizeof kKey - 1, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, 0);
        sqlite3_bind_int(upsert, 3, ++i);
        sqlite3_step(upsert);
        // Without the reset, the next iteration's binds would be refused as misuse.
        sqlite3_reset(upsert);
        sqlite3_step(commit);
        sqlite3_reset(commit);
    }
    // Reported before closing, since closing the last connection to a WAL database checkpoints it
    // and may sync again.
    ReportSyncs(state, before);
    // sqlite3_close refuses to close a connection that still has unfinalized statements.
    sqlite3_finalize(begin);
    sqlite3_finalize(upsert);
    sqlite3_finalize(commit);
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteUpsertTransaction);

// --- (b) 100 writes: batched in one frame, or spread over 100 frames. ---

constexpr int kWrites = 100;

void BM_HundredWritesInOneFrame(benchmark::State& state) {
    TempDir dir;
    Engine::PreferencesStore store;
    if (!Engine::PreferencesFile::Open(store, dir.Path())) return state.SkipWithError("cannot open the store");
    const std::vector<std::string> keys = Keys(kWrites);
    std::int32_t i = 0;
    const long before = syncCount;
    for (auto _ : state) {
        ++i;
        for (const std::string& key : keys) store.SetInt(key, i);
        // One flush covers all 100 writes, so syncs/iter here compares directly with
        // BM_HundredFramesOfOneWrite, which flushes after each.
        store.Flush();
    }
    ReportSyncs(state, before);
    // Counts writes rather than iterations, so items per second is the rate of single writes in
    // both variants.
    state.SetItemsProcessed(state.iterations() * kWrites);
}
BENCHMARK(BM_HundredWritesInOneFrame);

void BM_HundredFramesOfOneWrite(benchmark::State& state) {
    TempDir dir;
    Engine::PreferencesStore store;
    if (!Engine::PreferencesFile::Open(store, dir.Path())) return state.SkipWithError("cannot open the store");
    const std::vector<std::string> keys = Keys(kWrites);
    std::int32_t i = 0;
    const long before = syncCount;
    for (auto _ : state) {
        ++i;
        for (const std::string& key : keys) {
            store.SetInt(key, i);
            store.Flush();
        }
    }
    ReportSyncs(state, before);
    state.SetItemsProcessed(state.iterations() * kWrites);
}
BENCHMARK(BM_HundredFramesOfOneWrite);

// A frame that wrote nothing: what every frame pays at its end.
void BM_FlushWithoutWrites(benchmark::State& state) {
    TempDir dir;
    Engine::PreferencesStore store;
    if (!Engine::PreferencesFile::Open(store, dir.Path())) return state.SkipWithError("cannot open the store");
    store.SetInt("LastCompletedLevel", 1);
    // Flushes the one write before counting starts, so the loop measures flushes with nothing new
    // to store.
    store.Flush();
    const long before = syncCount;
    for (auto _ : state) store.Flush();
    ReportSyncs(state, before);
}
BENCHMARK(BM_FlushWithoutWrites);

} // namespace

int main(int argc, char** argv) {
    // Must run before the benchmarks open any database, because a connection keeps the VFS it was
    // opened with. This is why the file has its own main instead of BENCHMARK_MAIN.
    InstallCountingVfs();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
