/*
 * Digests files on a worker thread and lets `check` reuse a result as long as the file's stamp has
 * not changed. The mutex guards the map, while the atomic round number tells the worker when its
 * list is out of date. Whatever the worker skipped or could not read is simply missing from the
 * map, and `check` then reads the file itself.
 */
#include "Services/ResourceLoader/ContentDigests.hpp"

#include <memory>

#include "Platform/Core/BackgroundWork.hpp"
#include "Platform/System/Digest.hpp"

namespace quenzy {
namespace {

FileRef document(const std::string& file) {
    return {file, Folder::Documents};
}

}  // namespace

void ContentDigests::readAhead(std::vector<std::string> files) {
    forget();
    const Round round = ++round_;
    // Counted as in hand until the chore has been done, or dropped with the worker.
    BackgroundWork& backgroundWork = BackgroundWork::getInstance();
    backgroundWork.taken();
    // A `shared_ptr` runs its deleter even for a null pointer. The chore holds a copy, so `done`
    // is called once, when the last copy goes, whether the chore ran, returned early or was
    // discarded.
    const std::shared_ptr<void> inHand(nullptr, [&backgroundWork](void*) { backgroundWork.done(); });
    worker_.post([this, round, inHand, files = std::move(files)] {
        for (const std::string& file : files) {
            if (round_ != round) {
                return;
            }
            read(file, round);
        }
    });
}

void ContentDigests::stop() {
    // The worker may still be reading a file; it finishes that one, finds the round changed and
    // drops the digest.
    ++round_;
}

FileCheck ContentDigests::check(const std::string& file, std::string_view expectedSha1) {
    if (Files::isPlainName(file)) {
        const std::optional<FileStamp> now = Files::getInstance().stamp(document(file));
        const std::scoped_lock lock(mutex_);
        // A missing file has no stamp, which equals no stored one, so it falls through to
        // `checkFile`.
        if (const auto read = digests_.find(file); read != digests_.end() && now == read->second.stamp) {
            return compareDigest(file, read->second.sha1, expectedSha1);
        }
    }
    ++readOnTheSpot_;
    return checkFile(document(file), expectedSha1);
}

void ContentDigests::forget() {
    // The round changes before the map is cleared. A digest stored just before is cleared with the
    // rest, and one that comes later is turned away by the check in `read`.
    stop();
    const std::scoped_lock lock(mutex_);
    digests_.clear();
}

void ContentDigests::read(const std::string& file, Round round) {
    // What cannot be read here is left to `check`, which reports it.
    try {
        if (!Files::isPlainName(file)) {
            return;
        }
        const Files& files = Files::getInstance();
        const std::optional<FileStamp> before = files.stamp(document(file));
        const std::optional<std::string> content = before ? files.read(document(file)) : std::nullopt;
        // A file written while it was read may be neither version.
        if (!content || content->empty() || files.stamp(document(file)) != before) {
            return;
        }
        // The hash is taken before the lock, so that `check` does not wait for it.
        Digest digest{*before, sha1(*content)};
        const std::scoped_lock lock(mutex_);
        if (round_ == round) {
            digests_.insert_or_assign(file, std::move(digest));
        }
    } catch (const std::exception&) {
        return;
    }
}

}  // namespace quenzy
