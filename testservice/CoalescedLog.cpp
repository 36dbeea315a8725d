// SQLite file layer that gathers the consecutive writes of a write-ahead log into one write.
//
// Why a commit is exactly as safe as when every piece was written at once:
// - No other connection reads a frame of the log before the wal-index header says it is committed,
//   and SQLite writes that header only after its frame writes returned. The commit's own frame is
//   the only kind whose 24-byte header names the database size after it; the write that follows
//   such a header (the frame's page) flushes everything gathered before it returns. A failed flush
//   is that write's error: COMMIT fails and the header is never published, as when a plain write
//   failed. Nothing is answered before its frames are in the OS, so a crash of the process loses
//   only frames of transactions that never committed.
// - Whatever could observe the file through the writing handle flushes first: reads, size,
//   truncation, sync, close, file controls, locks, a write that does not continue the gathered
//   bytes (a frame rewritten in place, the log started over), the buffer reaching its bound.
// - A net for any other order of calls: every shared-memory lock and barrier on a database opened
//   through this layer first flushes every log that holds gathered bytes. A barrier returns
//   nothing, so a failure there is kept on the log and returned by its next call.
#include "testservice/CoalescedLog.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace kq::service {

namespace {

constexpr int kFrameHeaderBytes = 24;
// Gathered bytes that make a write on their own: one big transaction's log is written in pieces.
// The platform layer takes no single write of 128 KB or more (it masks the length to 17 bits).
constexpr size_t kBound = 64 * 1024;

// A log's handle beside the platform's file.
struct Log {
    sqlite3_file* real = nullptr;
    std::mutex lock;  // a lock or barrier on another thread may flush the log
    std::vector<char> gathered;
    sqlite3_int64 start = 0;   // file offset of gathered[0]
    bool commitFrame = false;  // the last write was a commit frame's header
    int deferred = SQLITE_OK;  // a failed flush that no call could return yet
};

// The handle SQLite holds; the platform's own file follows it in the same allocation.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
    Log* log;  // null for a database file
};
constexpr size_t kRealOffset = (sizeof(File) + 15) & ~size_t(15);

sqlite3_vfs* root = nullptr;
sqlite3_vfs layer;
std::atomic<std::uint64_t> writesCounted{0}, flushesCounted{0}, failuresCounted{0};

// Every open log, for the net; and how many hold gathered bytes, so that a lock or barrier with
// nothing to flush (nearly all of them) costs one load.
std::mutex registryLock;
std::vector<Log*> registry;
std::atomic<int> logsGathering{0};

File& Of(sqlite3_file* f) {
    return *reinterpret_cast<File*>(f);
}
sqlite3_file* Real(sqlite3_file* f) {
    return Of(f).real;
}
const sqlite3_io_methods& M(sqlite3_file* f) {
    return *Real(f)->pMethods;
}

// Writes what the log gathered; under its lock. The bytes are dropped either way: after a failed
// write SQLite rolls the transaction back and writes its frames again from the last commit.
int Flush(Log& log) {
    if (log.gathered.empty()) return SQLITE_OK;
    int rc = log.real->pMethods->xWrite(log.real, log.gathered.data(), int(log.gathered.size()),
                                        log.start);
    log.gathered.clear();
    logsGathering.fetch_sub(1, std::memory_order_relaxed);
    flushesCounted.fetch_add(1, std::memory_order_relaxed);
    if (rc != SQLITE_OK) failuresCounted.fetch_add(1, std::memory_order_relaxed);
    return rc;
}

// Flushes before a call on the log; a failure kept from the net is returned by the first call.
int FlushFirst(Log& log) {
    int rc = Flush(log);
    if (log.deferred != SQLITE_OK) {
        if (rc == SQLITE_OK) rc = log.deferred;
        log.deferred = SQLITE_OK;
    }
    return rc;
}

void FlushEveryLog() {
    if (logsGathering.load(std::memory_order_acquire) == 0) return;
    std::lock_guard hold(registryLock);
    for (Log* log : registry) {
        std::lock_guard holdLog(log->lock);
        int rc = Flush(*log);
        if (rc != SQLITE_OK && log->deferred == SQLITE_OK) log->deferred = rc;
    }
}

// A call on a log that first makes the file what SQLite wrote.
template <typename Call>
int Flushed(sqlite3_file* f, Call call) {
    Log& log = *Of(f).log;
    std::lock_guard hold(log.lock);
    int rc = FlushFirst(log);
    return rc != SQLITE_OK ? rc : call(Real(f));
}

int LogWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    Log& log = *Of(f).log;
    std::lock_guard hold(log.lock);
    writesCounted.fetch_add(1, std::memory_order_relaxed);
    const bool endsCommit = log.commitFrame;
    // A frame header names the database's size in pages (bytes 4-7) only in a commit's frame.
    const auto* bytes = static_cast<const unsigned char*>(data);
    log.commitFrame = amount == kFrameHeaderBytes && (bytes[4] | bytes[5] | bytes[6] | bytes[7]);
    const bool continues =
        !log.gathered.empty() && offset == log.start + sqlite3_int64(log.gathered.size());
    if (!continues || log.gathered.size() + size_t(amount) > kBound || log.deferred != SQLITE_OK) {
        if (int rc = FlushFirst(log); rc != SQLITE_OK) return rc;
    }
    if (size_t(amount) > kBound) return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
    if (log.gathered.empty()) {
        if (log.gathered.capacity() == 0) log.gathered.reserve(kBound);
        log.start = offset;
        logsGathering.fetch_add(1, std::memory_order_relaxed);
    }
    log.gathered.insert(log.gathered.end(), bytes, bytes + amount);
    return endsCommit ? Flush(log) : SQLITE_OK;
}

int LogClose(sqlite3_file* f) {
    File& file = Of(f);
    {
        std::lock_guard hold(registryLock);
        registry.erase(std::find(registry.begin(), registry.end(), file.log));
    }
    int rc;
    {
        std::lock_guard hold(file.log->lock);
        rc = FlushFirst(*file.log);
    }
    int closed = M(f).xClose(Real(f));
    delete file.log;
    file.log = nullptr;
    return rc != SQLITE_OK ? rc : closed;
}

// The methods of a log: every call that can observe or change the file flushes first.
const sqlite3_io_methods logMethods = {
    3,
    LogClose,
    [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
        return Flushed(
            f, [&](sqlite3_file* r) { return r->pMethods->xRead(r, data, amount, offset); });
    },
    LogWrite,
    [](sqlite3_file* f, sqlite3_int64 size) {
        return Flushed(f, [&](sqlite3_file* r) { return r->pMethods->xTruncate(r, size); });
    },
    [](sqlite3_file* f, int flags) {
        return Flushed(f, [&](sqlite3_file* r) { return r->pMethods->xSync(r, flags); });
    },
    [](sqlite3_file* f, sqlite3_int64* size) {
        return Flushed(f, [&](sqlite3_file* r) { return r->pMethods->xFileSize(r, size); });
    },
    [](sqlite3_file* f, int level) {
        return Flushed(f, [&](sqlite3_file* r) { return r->pMethods->xLock(r, level); });
    },
    [](sqlite3_file* f, int level) {
        return Flushed(f, [&](sqlite3_file* r) { return r->pMethods->xUnlock(r, level); });
    },
    [](sqlite3_file* f, int* out) { return M(f).xCheckReservedLock(Real(f), out); },
    [](sqlite3_file* f, int op, void* arg) {
        return Flushed(f, [&](sqlite3_file* r) { return r->pMethods->xFileControl(r, op, arg); });
    },
    [](sqlite3_file* f) { return M(f).xSectorSize(Real(f)); },
    [](sqlite3_file* f) { return M(f).xDeviceCharacteristics(Real(f)); },
    [](sqlite3_file* f, int page, int size, int extend, void volatile** at) {
        return M(f).xShmMap(Real(f), page, size, extend, at);
    },
    [](sqlite3_file* f, int offset, int n, int flags) {
        return M(f).xShmLock(Real(f), offset, n, flags);
    },
    [](sqlite3_file* f) { M(f).xShmBarrier(Real(f)); },
    [](sqlite3_file* f, int deleting) { return M(f).xShmUnmap(Real(f), deleting); },
    [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** at) {
        return Flushed(f,
                       [&](sqlite3_file* r) { return r->pMethods->xFetch(r, offset, amount, at); });
    },
    [](sqlite3_file* f, sqlite3_int64 offset, void* at) {
        return M(f).xUnfetch(Real(f), offset, at);
    },
};

// The methods of a database file: the platform's own, with the net at every shared-memory lock
// and barrier (the wal-index header is written around barriers; the write lock is released
// through a lock call).
const sqlite3_io_methods databaseMethods = {
    3,
    [](sqlite3_file* f) { return M(f).xClose(Real(f)); },
    [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
        return M(f).xRead(Real(f), data, amount, offset);
    },
    [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        return M(f).xWrite(Real(f), data, amount, offset);
    },
    [](sqlite3_file* f, sqlite3_int64 size) { return M(f).xTruncate(Real(f), size); },
    [](sqlite3_file* f, int flags) { return M(f).xSync(Real(f), flags); },
    [](sqlite3_file* f, sqlite3_int64* size) { return M(f).xFileSize(Real(f), size); },
    [](sqlite3_file* f, int level) { return M(f).xLock(Real(f), level); },
    [](sqlite3_file* f, int level) { return M(f).xUnlock(Real(f), level); },
    [](sqlite3_file* f, int* out) { return M(f).xCheckReservedLock(Real(f), out); },
    [](sqlite3_file* f, int op, void* arg) { return M(f).xFileControl(Real(f), op, arg); },
    [](sqlite3_file* f) { return M(f).xSectorSize(Real(f)); },
    [](sqlite3_file* f) { return M(f).xDeviceCharacteristics(Real(f)); },
    [](sqlite3_file* f, int page, int size, int extend, void volatile** at) {
        return M(f).xShmMap(Real(f), page, size, extend, at);
    },
    [](sqlite3_file* f, int offset, int n, int flags) {
        FlushEveryLog();
        return M(f).xShmLock(Real(f), offset, n, flags);
    },
    [](sqlite3_file* f) {
        FlushEveryLog();
        M(f).xShmBarrier(Real(f));
    },
    [](sqlite3_file* f, int deleting) { return M(f).xShmUnmap(Real(f), deleting); },
    [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** at) {
        return M(f).xFetch(Real(f), offset, amount, at);
    },
    [](sqlite3_file* f, sqlite3_int64 offset, void* at) {
        return M(f).xUnfetch(Real(f), offset, at);
    },
};

// Databases and logs get a handle of this layer; journals and temporary files are the platform's
// own files, opened in place.
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    const bool isLog = flags & SQLITE_OPEN_WAL;
    if (!isLog && !(flags & SQLITE_OPEN_MAIN_DB))
        return root->xOpen(root, name, f, flags, outFlags);
    File& file = Of(f);
    file.base.pMethods = nullptr;
    file.real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(f) + kRealOffset);
    file.real->pMethods = nullptr;
    file.log = nullptr;
    int rc = root->xOpen(root, name, file.real, flags, outFlags);
    // SQLite closes what has methods, even after a failed open.
    if (!file.real->pMethods) return rc;
    if (isLog) {
        file.log = new Log;
        file.log->real = file.real;
        std::lock_guard hold(registryLock);
        registry.push_back(file.log);
    }
    file.base.pMethods = isLog ? &logMethods : &databaseMethods;
    return rc;
}

}  // namespace

const char* CoalescedLogVfs() {
    static const char* name = [] {
        root = sqlite3_vfs_find(nullptr);
        layer = sqlite3_vfs{};
        layer.iVersion = std::min(root->iVersion, 3);
        layer.szOsFile = int(kRealOffset) + root->szOsFile;
        layer.mxPathname = root->mxPathname;
        layer.zName = "coalesced-log";
        layer.xOpen = Open;
        layer.xDelete = [](sqlite3_vfs*, const char* path, int sync) {
            return root->xDelete(root, path, sync);
        };
        layer.xAccess = [](sqlite3_vfs*, const char* path, int flags, int* out) {
            return root->xAccess(root, path, flags, out);
        };
        layer.xFullPathname = [](sqlite3_vfs*, const char* path, int n, char* out) {
            return root->xFullPathname(root, path, n, out);
        };
        layer.xDlOpen = [](sqlite3_vfs*, const char* path) { return root->xDlOpen(root, path); };
        layer.xDlError = [](sqlite3_vfs*, int n, char* out) { root->xDlError(root, n, out); };
        layer.xDlSym = [](sqlite3_vfs*, void* handle, const char* symbol) {
            return root->xDlSym(root, handle, symbol);
        };
        layer.xDlClose = [](sqlite3_vfs*, void* handle) { root->xDlClose(root, handle); };
        layer.xRandomness = [](sqlite3_vfs*, int n, char* out) {
            return root->xRandomness(root, n, out);
        };
        layer.xSleep = [](sqlite3_vfs*, int us) { return root->xSleep(root, us); };
        layer.xCurrentTime = [](sqlite3_vfs*, double* out) {
            return root->xCurrentTime(root, out);
        };
        layer.xGetLastError = [](sqlite3_vfs*, int n, char* out) {
            return root->xGetLastError(root, n, out);
        };
        if (layer.iVersion >= 2)
            layer.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* out) {
                return root->xCurrentTimeInt64(root, out);
            };
        if (layer.iVersion >= 3) {
            layer.xSetSystemCall = [](sqlite3_vfs*, const char* call, sqlite3_syscall_ptr to) {
                return root->xSetSystemCall(root, call, to);
            };
            layer.xGetSystemCall = [](sqlite3_vfs*, const char* call) {
                return root->xGetSystemCall(root, call);
            };
            layer.xNextSystemCall = [](sqlite3_vfs*, const char* call) {
                return root->xNextSystemCall(root, call);
            };
        }
        sqlite3_vfs_register(&layer, 0);
        return layer.zName;
    }();
    return name;
}

CoalescedLogCounts CoalescedLogCounted() {
    return {writesCounted.load(std::memory_order_relaxed),
            flushesCounted.load(std::memory_order_relaxed),
            failuresCounted.load(std::memory_order_relaxed)};
}

}  // namespace kq::service
