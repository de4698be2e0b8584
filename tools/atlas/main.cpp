// zarrow-atlas: draws the game's art from its manifests and packs it into atlas pages.
//
//   zarrow-atlas --manifest content/art/gameplay/atlas.txt [--manifest ...] [--out DIR]
//                [--contact-sheet sheet.png [--only TEXT] [--zoom K]] [--svg-dir DIR]
//
// --out writes each atlas's pages (PNG) and their SubTexture XML; --contact-sheet writes one picture of all pages
// with the names; --svg-dir keeps the generated SVG documents for a look at the sources.
#include "AtlasManifest.h"
#include "ArtRecipes.h"
#include "ContactSheet.h"
#include "SvgRasterizer.h"

#include "content/AtlasPages.h"

#include "platform/display/JpegCodec.h"
#include "platform/display/PngCodec.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>

using namespace zarrow::content;
namespace fs = std::filesystem;

namespace {

// The manifest stays with its pages because the file name patterns are needed again when they are
// written.
struct Built {
    AtlasManifest manifest;
    std::vector<AtlasPage> pages;
};

// Replaces an existing file. A failed open leaves the stream in a failed state, so the one test
// after the write covers that too. Binary mode keeps line ends the same on every platform.
void writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        throw std::runtime_error("Cannot write " + path.string());
    }
}

// Turns one manifest into packed pages: its entries are expanded into jobs, the jobs are drawn in
// parallel, and the sprites are packed on the calling thread. Any failure ends in an exception, so
// a returned result meets the manifest's page count.
Built build(const std::string& manifestPath, const std::string& svgDir) {
    Built built{AtlasManifest::read(manifestPath), {}};
    const AtlasManifest& m = built.manifest;

    // One entry can yield several pieces, so each piece carries its entry's group along.
    struct Job {
        ArtPiece piece;
        int32_t group;
    };
    std::vector<Job> jobs;
    for (const AtlasManifest::Entry& e : m.entries) {
        for (ArtPiece& p : ArtRecipes::make(e.args)) {
            jobs.push_back({std::move(p), e.group});
        }
    }
    // The documents are written before anything is drawn, so they can be looked at even when one
    // of them fails to render. Painted pieces have no SVG and are skipped.
    if (!svgDir.empty()) {
        fs::create_directories(fs::path(svgDir) / m.name);
        for (const Job& j : jobs) {
            if (j.piece.raster) {
                continue;
            }
            writeText(fs::path(svgDir) / m.name / (j.piece.name + ".svg"), j.piece.svg);
        }
    }

    // The slots exist before the threads start and each job fills only its own, so the vector
    // needs no lock and keeps manifest order whichever thread finishes first.
    std::vector<AtlasSprite> sprites(jobs.size());
    std::atomic<size_t> next{0};
    std::mutex failureLock;
    std::string failure;
    auto worker = [&] {
        // The atomic increment hands each index to one worker; a worker ends when it draws an
        // index past the last job.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            // An exception leaving a thread function would end the program, so it is kept as text
            // and thrown again after the join. The other jobs still run, and with several failures
            // the last one recorded is reported.
            try {
                const ArtPiece& p = jobs[i].piece;
                // Sizes are rounded to whole pixels but never reach 0: at scale 0.25 a 16-wide
                // piece becomes 4, and a 1-wide piece stays 1.
                const int32_t w = std::max(1, static_cast<int32_t>(std::lround(p.width * m.scale)));
                const int32_t h = std::max(1, static_cast<int32_t>(std::lround(p.height * m.scale)));
                zarrow::platform::Bitmap canvas =
                    p.raster ? p.raster(w, h) : SvgRasterizer::render(p.svg, w, h, m.name + "/" + p.name);
                sprites[i] = p.trim ? AtlasPages::trimmed(p.name, canvas) : AtlasPages::untrimmed(p.name, canvas);
                sprites[i].group = jobs[i].group;
                sprites[i].extrude = p.extrude;
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(failureLock);
                failure = e.what();
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown, which the clamp turns into one
    // thread; 16 cores give 6.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back(worker);
    }
    // The workers use this function's locals by reference, so they must finish before it goes on.
    // After the joins, failure can be read without the lock.
    for (std::thread& t : pool) {
        t.join();
    }
    if (!failure.empty()) {
        throw std::runtime_error(failure);
    }

    built.pages = AtlasPages::pack(std::move(sprites), m.maxSize, m.padding);
    // 0 means that any page count will do. Otherwise the count must match exactly: with 2
    // required, 1 page is refused just as 3 are.
    if (m.requiredPages != 0 && static_cast<int32_t>(built.pages.size()) != m.requiredPages) {
        throw std::runtime_error(manifestPath + ": the art takes " + std::to_string(built.pages.size()) +
                                 " pages, the atlas must have " + std::to_string(m.requiredPages));
    }
    // All pages share one image pattern, and {page} is what tells their names apart; a single page
    // can do without it.
    if (built.pages.size() > 1 && m.imagePattern.find("{page}") == std::string::npos) {
        throw std::runtime_error(manifestPath + ": the art needs " + std::to_string(built.pages.size()) +
                                 " pages but the page names have no {page}");
    }
    return built;
}

// A list of single pictures, one a line: "SVG WIDTH HEIGHT OUTPUT", paths relative to the list's folder and to
// the output folder. An output ending in ".jpg" is written as JPEG, any other as PNG.
void writePictures(const std::string& listPath, const std::string& out) {
    std::ifstream in(listPath);
    if (!in) throw std::runtime_error("Cannot read picture list " + listPath);
    const fs::path dir = fs::path(listPath).parent_path();
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank and # lines are skipped, so messages give the line number as an
        // editor shows it.
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string svgFile, output;
        int32_t width = 0, height = 0;
        // Fields are split at white space, so paths cannot contain any. A ".." anywhere in either
        // path rejects the line, even within a name such as a..b.svg.
        if (!(fields >> svgFile >> width >> height >> output) || width <= 0 || height <= 0 ||
            output.find("..") != std::string::npos || svgFile.find("..") != std::string::npos) {
            throw std::runtime_error(listPath + ":" + std::to_string(lineNo) + ": expected SVG WIDTH HEIGHT OUTPUT");
        }
        std::ifstream svgIn(dir / svgFile);
        if (!svgIn) throw std::runtime_error(listPath + ":" + std::to_string(lineNo) + ": cannot read " + svgFile);
        // The extra parentheses round the first iterator keep this from being parsed as a function
        // declaration.
        const std::string svg((std::istreambuf_iterator<char>(svgIn)), std::istreambuf_iterator<char>());
        const auto picture = SvgRasterizer::render(svg, width, height, svgFile);
        const fs::path target = fs::path(out) / output;
        // OUTPUT may name subfolders, which are created as needed.
        fs::create_directories(target.parent_path());
        if (target.extension() == ".jpg") {
            const auto bytes = zarrow::platform::JpegCodec::encode(picture);
            std::ofstream(target, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        } else {
            zarrow::platform::PngCodec::writeFile(picture, target.string());
        }
    }
}

} // namespace

// Reads all options first, then does the picture list, then the atlases. The exit status is 2 for
// wrong usage, 1 when drawing or writing throws, and 0 on success.
int main(int argc, char** argv) {
    std::vector<std::string> manifests;
    std::string out;
    std::string sheet;
    std::string only;
    std::string svgDir;
    std::string pictures;
    double zoom = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "zarrow-atlas: " << arg << " needs a value\n";
                std::exit(2);
            }
            // Moves i on, so the loop does not see the value as an option. Whatever follows is
            // taken: "--out --only" sets the folder to "--only".
            return argv[++i];
        };
        if (arg == "--manifest") {
            manifests.push_back(value());
        } else if (arg == "--out") {
            out = value();
        } else if (arg == "--contact-sheet") {
            sheet = value();
        } else if (arg == "--only") {
            only = value();
        } else if (arg == "--zoom") {
            zoom = std::stod(value());
        } else if (arg == "--svg-dir") {
            svgDir = value();
        } else if (arg == "--pictures") {
            pictures = value();
        } else {
            std::cerr << "usage: zarrow-atlas --manifest FILE... [--out DIR] [--contact-sheet PNG [--only TEXT]] "
                         "[--svg-dir DIR]\n";
            return 2;
        }
    }
    // A picture list is a complete job by itself, so no manifest is needed with it. Without --out
    // its pictures go to the current folder.
    if (!pictures.empty()) {
        try {
            writePictures(pictures, out.empty() ? std::string(".") : out);
        } catch (const std::exception& e) {
            std::cerr << "zarrow-atlas: " << e.what() << "\n";
            return 1;
        }
        if (manifests.empty()) return 0;
    }
    if (manifests.empty()) {
        std::cerr << "zarrow-atlas: no --manifest given\n";
        return 2;
    }
    try {
        // Every atlas is built before a page is written, so a manifest that fails leaves the
        // earlier ones' pages unwritten as well. With neither --out nor --contact-sheet, this
        // still checks that the art can be drawn and packed.
        std::vector<Built> atlases;
        for (const std::string& m : manifests) {
            atlases.push_back(build(m, svgDir));
        }
        if (!out.empty()) {
            fs::create_directories(out);
            for (const Built& b : atlases) {
                for (size_t p = 0; p < b.pages.size(); ++p) {
                    // Pages are numbered from 0 here. The same image name goes to the PNG file and
                    // into the XML, so the two stay matched.
                    const std::string image = AtlasManifest::pageFile(b.manifest.imagePattern, int32_t(p));
                    zarrow::platform::PngCodec::writeFile(b.pages[p].image, (fs::path(out) / image).string());
                    writeText(fs::path(out) / AtlasManifest::pageFile(b.manifest.xmlPattern, int32_t(p)),
                              AtlasPages::toXml(b.pages[p], image));
                }
            }
        }
        if (!sheet.empty()) {
            // Sections point at pages inside atlases, so that vector must stay unchanged until the
            // sheet is written.
            std::vector<ContactSheet::Section> sections;
            for (const Built& b : atlases) {
                for (size_t p = 0; p < b.pages.size(); ++p) {
                    sections.push_back({AtlasManifest::pageFile(b.manifest.imagePattern, int32_t(p)), &b.pages[p]});
                }
            }
            ContactSheet::write(sheet, sections, only, zoom);
        }
    } catch (const std::exception& e) {
        std::cerr << "zarrow-atlas: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
