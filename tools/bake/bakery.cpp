/*
 * Bakes a folder of sources into an output folder, reusing cached renders, existing atlas pages
 * and sounds whose inputs are unchanged. Bakery lists the sources once, and Run takes them through
 * reading, rendering, laying out and composing, then sounds and plain copies. These steps share
 * outputs_, the names this run stands for, which the clean-up compares with what an earlier run
 * left. The clean-up must therefore come after the steps that add names. Work on many files goes
 * through RunJobs, each job keeping to its own slot or file.
 */
#include "bake/bakery.h"

#include <fmt/core.h>

#include <atomic>
#include <filesystem>
#include <set>

#include "bake/atlas.h"
#include "bake/files.h"
#include "bake/parallel.h"
#include "bake/sound/mixer.h"
#include "engine/assets/assets.h"
#include "engine/assets/catalogue_format.h"
#include "engine/assets/rig.h"
#include "engine/assets/source_text.h"

namespace vosk::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view SharedFolder = "Shared/";
constexpr std::size_t BytesPerTexel = 4;
constexpr int SoundRevision = 3;  ///< Raise it when the synthesiser changes how the same score sounds.

/// One run over the sources.
class Bakery {
public:
    explicit Bakery(const BakeFolders& folders) : folders_(folders), renders_(folders.cache + "/pictures") {
        if (!fs::is_directory(folders.sources)) throw std::runtime_error("there is no folder " + folders.sources);
        sources_ = ListFiles(folders.sources);
    }

    BakeReport Run() {
        const std::vector<Picture> pictures = ReadAllPictures();
        WriteAtlases(RenderPictures(pictures));
        WriteSounds();
        CopyFiles();
        RemoveStaleOutputs();
        // Comes last because the check loads the output folder, which must already hold this run's
        // catalogue and copies.
        CheckSkeletons();
        return report_;
    }

private:
    // Files under Shared/ are left out, so they yield no output of their own and count only when
    // another source reads them.
    std::vector<std::string> SourcesEndingIn(std::string_view extension) const {
        std::vector<std::string> files;
        std::ranges::copy_if(sources_, std::back_inserter(files), [extension](const std::string& file) {
            return file.ends_with(extension) && !file.starts_with(SharedFolder);
        });
        return files;
    }

    std::string OutputFile(const std::string& name) const { return folders_.output + "/" + name; }

    std::vector<Picture> ReadAllPictures() const {
        const std::vector<std::string> files = SourcesEndingIn(".svg");
        std::vector<std::vector<Picture>> byFile(files.size());
        // Each job fills the slot of its own file, so the joined list does not depend on which job
        // ends first.
        RunJobs(files.size(), [&](std::size_t i) { byFile[i] = ReadPictures(files[i], read_); });

        std::vector<Picture> pictures;
        for (std::vector<Picture>& some : byFile) std::ranges::move(some, std::back_inserter(pictures));
        // Sorting brings equal paths together, so comparing neighbours is enough to find a clash.
        // Being stable, it keeps twins in file order, and the complaint names the later one first.
        std::ranges::stable_sort(pictures, {}, &Picture::path);
        if (const auto twin = std::ranges::adjacent_find(pictures, {}, &Picture::path); twin != pictures.end()) {
            throw std::runtime_error(
                fmt::format("{}: the path {} is taken by {}", twin[1].origin, twin->path, twin->origin));
        }
        return pictures;
    }

    /// The pictures by atlas, each with its render.
    std::map<std::string, std::vector<AtlasEntry>> RenderPictures(const std::vector<Picture>& pictures) {
        std::vector<std::string> keys;
        std::set<std::string> distinct;
        std::vector<const Picture*> missing;
        for (const Picture& picture : pictures) {
            const std::string& key = keys.emplace_back(RenderCache::KeyOf(picture));
            // The key is recorded even when its render is cached, since KeepOnly below takes this
            // set as what is still in use. The first picture with a key stands for the rest: three
            // that share an uncached key add one job.
            if (distinct.insert(key).second && !renders_.Has(key)) missing.push_back(&picture);
        }
        RunJobs(missing.size(), [&](std::size_t i) { renders_.Add(*missing[i]); });
        renders_.KeepOnly(distinct);
        report_.pictures = pictures.size();
        report_.picturesRendered = missing.size();

        std::map<std::string, std::vector<AtlasEntry>> atlases;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            // Entries point into pictures, which Run keeps alive until the pages are composed.
            atlases[pictures[i].atlas].push_back({&pictures[i], renders_.Describe(keys[i])});
        }
        return atlases;
    }

    void WriteAtlases(const std::map<std::string, std::vector<AtlasEntry>>& atlases) {
        std::string catalogue = fmt::format("catalogue {}\n", engine::catalogue_format::Version);
        std::vector<AtlasPage> missing;
        // The half pages come last, since their lines name the pictures of the others.
        for (const bool half : {false, true}) {
            for (const auto& [name, entries] : atlases) {
                for (AtlasPage& page : LayOutAtlas(name, entries, half)) {
                    catalogue += page.Describe();
                    outputs_.insert(page.file);
                    if (half) {
                        ++report_.halfPages;
                    } else {
                        ++report_.pages;
                        report_.textureBytes += BytesPerTexel * page.width * page.height;
                    }
                    // The page is moved away, so this comes after its last use. A page whose file
                    // exists still gets its catalogue lines and its place in outputs_, but is not
                    // composed again.
                    if (!fs::exists(OutputFile(page.file))) missing.push_back(std::move(page));
                }
            }
        }
        RunJobs(missing.size(),
                [&](std::size_t i) { WriteFile(OutputFile(missing[i].file), missing[i].Compose(renders_).ToPng()); });
        report_.pagesComposed = missing.size();
        WriteFile(OutputFile(std::string(engine::catalogue_format::FileName)), catalogue + "end\n");
    }

    void WriteSounds() {
        const std::vector<std::string> files = SourcesEndingIn(".sound");
        // The names go in before the jobs start, because outputs_ has no lock.
        for (const std::string& file : files) outputs_.insert(Stem(file) + ".wav");
        std::atomic<std::size_t> rendered = 0;
        RunJobs(files.size(), [&](std::size_t i) { rendered += WriteSound(files[i]); });
        report_.soundsRendered = rendered;
    }

    /// False when the baked file was up to date.
    bool WriteSound(const std::string& file) const {
        // Gathers the revision and the text of each file that Score::Read asks for, so a change in
        // a file the score draws on alters the fingerprint too.
        std::string inputs = std::to_string(SoundRevision);
        const Score score = Score::Read(file, [&](const std::string& source) {
            std::string text = read_(source);
            inputs += text;
            return text;
        });
        const std::string wav = OutputFile(Stem(file) + ".wav");
        const std::string stamp = fmt::format("{}/sounds/{}.txt", folders_.cache, Stem(file));
        // Without a stamp the optional is empty and equals no string, so the sound is mixed.
        if (fs::exists(wav) && engine::ReadWholeFile(stamp) == Fingerprint(inputs)) return false;
        try {
            WriteFile(wav, Mix(score).ToWav());
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
        }
        // The stamp follows the sound: if mixing or writing throws, the old stamp stays and does
        // not match these inputs.
        WriteFile(stamp, Fingerprint(inputs));
        return true;
    }

    void CopyFiles() {
        for (const std::string_view extension : {".skel", ".rig", ".csv", ".json"}) {
            for (const std::string& file : SourcesEndingIn(extension)) {
                WriteFile(OutputFile(file), read_(file));
                outputs_.insert(file);
            }
        }
    }

    /// Removes what the previous run made and this one did not.
    void RemoveStaleOutputs() const {
        const std::string listFile = folders_.cache + "/outputs.txt";
        const std::string previous = engine::ReadWholeFile(listFile).value_or("");
        for (const std::string_view line : engine::SplitWords(previous, "\n")) {
            const std::string file(line);
            if (!outputs_.contains(file)) fs::remove(OutputFile(file));
        }
        // A run that failed half way may have left pages that no list names.
        for (const std::string& file : ListFiles(folders_.output)) {
            if (file.starts_with(AtlasFolder) && !outputs_.contains(file)) fs::remove(OutputFile(file));
        }
        std::string list;
        for (const std::string& file : outputs_) list += file + '\n';
        // Replaced only after the removals, so if one of them throws, the next run still finds the
        // old names.
        WriteFile(listFile, list);
    }

    void CheckSkeletons() const {
        const engine::Assets assets(folders_.output);
        const std::vector<std::string> files = SourcesEndingIn(".skel");
        // The parsed rigs are dropped; what counts is whether Parse throws.
        RunJobs(files.size(), [&](std::size_t i) { engine::Rig::Parse(files[i], read_(files[i]), assets); });
    }

    const BakeFolders& folders_;
    // The lambda captures this, so a Bakery must not be copied or moved.
    const SourceReader read_ = [this](const std::string& file) { return ReadFile(folders_.sources + "/" + file); };
    RenderCache renders_;
    std::vector<std::string> sources_;
    std::set<std::string> outputs_;
    BakeReport report_;
};

}  // namespace

BakeReport Bake(const BakeFolders& folders) {
    return Bakery(folders).Run();
}

}  // namespace vosk::bake
