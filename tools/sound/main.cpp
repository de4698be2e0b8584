// zarrow-sound --out CONTENT_DIR: synthesises the built-in sound effects (embedded/sounds/<Name>.wav) and the
// musics (audio/music_<name>.mp3) of the content folder.
#include "AudioFiles.h"
#include "SoundBank.h"

#include <atomic>
#include <exception>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <thread>

using namespace zarrow::content;
namespace fs = std::filesystem;

// Lists one job per music and effect, then lets six threads drain the list, each job synthesising
// a sound and writing its file under the given folder. A failed job does not stop the others; its
// error is reported after all threads end, with exit code 1, while bad arguments give 2.
int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--out") {
        std::cerr << "usage: zarrow-sound --out CONTENT_DIR\n";
        return 2;
    }
    const fs::path root = argv[2];
    try {
        fs::create_directories(root / "embedded" / "sounds");
        fs::create_directories(root / "audio");
        struct Job {
            bool music;
            std::string name;
        };
        std::vector<Job> jobs;
        for (const std::string& name : SoundBank::musicNames()) {
            jobs.push_back({true, name}); // the longest first
        }
        for (const std::string& name : SoundBank::effectNames()) {
            jobs.push_back({false, name});
        }
        std::atomic<size_t> nextJob{0};
        std::mutex lock;
        std::string failure;
        auto worker = [&] {
            // Fetching and incrementing is one atomic step, so no two threads get the same job.
            // With 3 jobs the indices 0, 1 and 2 are handed out, and every later fetch gives 3 or
            // more and ends that thread's loop.
            for (size_t i = nextJob++; i < jobs.size(); i = nextJob++) {
                // An exception leaving a thread's function would terminate the whole program, so
                // it is caught per job.
                try {
                    const Job& j = jobs[i];
                    if (j.music) {
                        const SoundBank::Music m = SoundBank::music(j.name);
                        AudioFiles::writeMp3((root / "audio" / ("music_" + j.name + ".mp3")).string(), m.left, m.right, 112);
                    } else {
                        AudioFiles::writeWav((root / "embedded" / "sounds" / (j.name + ".wav")).string(), SoundBank::effect(j.name));
                    }
                } catch (const std::exception& e) {
                    std::lock_guard<std::mutex> guard(lock);
                    // A later failure overwrites an earlier one, so a single message survives.
                    failure = e.what();
                }
            }
        };
        std::vector<std::thread> pool;
        for (unsigned t = 0; t < 6; ++t) {
            pool.emplace_back(worker);
        }
        // Joining first makes it sound to read the failure text below without the lock.
        for (std::thread& t : pool) {
            t.join();
        }
        if (!failure.empty()) {
            throw std::runtime_error(failure);
        }
    } catch (const std::exception& e) {
        std::cerr << "zarrow-sound: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
