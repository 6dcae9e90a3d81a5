#include "server/StaticSite.h"

#include <httplib.h>
#include <sys/stat.h>
#include <zlib.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "server/Token.h"

namespace srv {
namespace {

constexpr int kGzipLevel = 6;          // tools/web/serve.py's: most of level 9's gain, far faster
constexpr size_t kEtagHexDigits = 20;  // of the file's SHA-256
constexpr std::string_view kApiPrefix = "/v1/";
constexpr const char* kBrotliSuffix = ".br";  // the build's copy of a file at brotli's best

constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kTypes{{
    {".html", "text/html; charset=utf-8"},
    {".js", "text/javascript"},
    {".mjs", "text/javascript"},
    {".wasm", "application/wasm"},
    {".data", "application/octet-stream"},
    {".webmanifest", "application/manifest+json"},
    {".json", "application/json"},
    {".css", "text/css"},
    {".png", "image/png"},
    {".svg", "image/svg+xml"},
    {".ico", "image/x-icon"},
    {".txt", "text/plain; charset=utf-8"},
    {".map", "application/json"},
}};

std::string_view TypeOf(std::string_view path) {
    for (const auto& [extension, type] : kTypes)
        if (path.ends_with(extension)) return type;
    return "application/octet-stream";
}

// Only plain names below the folder: no "..", no ".", no backslash or NUL a file system
// might read otherwise.
bool IsSafePath(std::string_view path) {
    if (path.empty() || path.front() != '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    size_t start = 1;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment == ".." || segment == ".") return false;
        start = end + 1;
    }
    return true;
}

std::string Gzip(const std::string& body) {
    z_stream z{};
    if (deflateInit2(&z, kGzipLevel, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("gzip: cannot start");
    std::string out(deflateBound(&z, body.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
    z.avail_in = static_cast<uInt>(body.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    if (result != Z_STREAM_END) throw std::runtime_error("gzip: cannot compress");
    return out;
}

std::string HttpDate(std::time_t t) {
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[40];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &tm);
    return text;
}

// -1 when the text is not an HTTP date.
std::time_t ParseHttpDate(const std::string& text) {
    std::tm tm{};
    const char* end = strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &tm);
    return end && *end == '\0' ? timegm(&tm) : -1;
}

std::string Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return std::string(s);
}

// True when the browser's copy is the current one; If-None-Match wins over If-Modified-Since.
bool IsFresh(const httplib::Request& req, const std::string& etag, std::time_t mtime) {
    if (req.has_header("If-None-Match")) {
        std::stringstream tags(req.get_header_value("If-None-Match"));
        for (std::string tag; std::getline(tags, tag, ',');) {
            std::string t = Trimmed(tag);
            if (t == "*") return true;
            if (t.starts_with("W/")) t.erase(0, 2);
            if (t == etag) return true;
        }
        return false;
    }
    if (!req.has_header("If-Modified-Since")) return false;
    const std::time_t since = ParseHttpDate(req.get_header_value("If-Modified-Since"));
    return since >= 0 && mtime <= since;
}

// Content codings the request accepts by name ("br", "gzip"), a q of 0 refusing one.
bool Accepts(const httplib::Request& req, std::string_view coding) {
    std::stringstream codings(req.get_header_value("Accept-Encoding"));
    for (std::string item; std::getline(codings, item, ',');) {
        const size_t semicolon = item.find(';');
        if (Trimmed(std::string_view(item).substr(0, semicolon)) != coding) continue;
        if (semicolon == std::string::npos) return true;
        const std::string parameter = Trimmed(std::string_view(item).substr(semicolon + 1));
        return !(parameter.starts_with("q=0") && parameter.find_first_of("123456789") == std::string::npos);
    }
    return false;
}

bool ReadWhole(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// A file's modification time and size: a change of either is a new version.
struct FileStamp {
    std::time_t seconds = -1;
    long nanos = 0;
    off_t size = -1;
    bool operator==(const FileStamp&) const = default;
    static FileStamp Of(const std::string& path) {
        struct stat st {};
        if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
        return {st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_size};
    }
};

}  // namespace

struct StaticSite::Version {
    FileStamp stamp, brotliStamp;  // the file's; its brotli copy's (none: seconds -1)
    std::string body, gzipped, brotli;
    std::string etag, gzipEtag, brotliEtag, lastModified;
};

StaticSite::StaticSite(std::string dir) : dir_(std::move(dir)) {
    while (dir_.size() > 1 && dir_.back() == '/') dir_.pop_back();
    if (!std::filesystem::is_regular_file(dir_ + "/index.html"))
        throw std::runtime_error("--static: " + dir_ + " holds no index.html (scripts/web --build makes it)");
    // Compressed before the first visit, so it does not wait for the game's few megabytes.
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
        if (entry.is_regular_file() && entry.path().extension() != kBrotliSuffix) VersionOf(entry.path().string());
}

std::shared_ptr<const StaticSite::Version> StaticSite::VersionOf(const std::string& path) {
    const FileStamp stamp = FileStamp::Of(path);
    if (stamp.size < 0) return nullptr;
    // The build's brotli copy (scripts/web) counts only when made from this version: written
    // after the file, so never older than it.
    FileStamp brotliStamp = FileStamp::Of(path + kBrotliSuffix);
    if (std::pair(brotliStamp.seconds, brotliStamp.nanos) < std::pair(stamp.seconds, stamp.nanos)) brotliStamp = {};
    {
        std::lock_guard lock(mutex_);
        const auto it = versions_.find(path);
        if (it != versions_.end() && it->second->stamp == stamp && it->second->brotliStamp == brotliStamp)
            return it->second;
    }
    auto v = std::make_shared<Version>();
    if (!ReadWhole(path, v->body)) return nullptr;
    v->stamp = stamp;
    if (brotliStamp.size >= 0 && ReadWhole(path + kBrotliSuffix, v->brotli)) v->brotliStamp = brotliStamp;
    v->gzipped = Gzip(v->body);
    const std::string tag = Sha256Hex(v->body).substr(0, kEtagHexDigits);
    v->etag = "\"" + tag + "\"";
    v->gzipEtag = "\"" + tag + "-gzip\"";  // another representation, another tag
    v->brotliEtag = "\"" + tag + "-br\"";
    v->lastModified = HttpDate(stamp.seconds);
    std::lock_guard lock(mutex_);
    versions_[path] = v;
    return v;
}

bool StaticSite::Answer(const httplib::Request& req, httplib::Response& res) {
    if ((req.method != "GET" && req.method != "HEAD") || req.path.starts_with(kApiPrefix)) return false;
    if (!IsSafePath(req.path)) {
        res.status = 404;
        return true;
    }
    // Every answer, a 404 too, is isolated: a page of the site is never served without it.
    res.set_header("Cross-Origin-Opener-Policy", "same-origin");
    res.set_header("Cross-Origin-Embedder-Policy", "require-corp");
    res.set_header("Cross-Origin-Resource-Policy", "same-origin");
    std::string path = dir_ + req.path;
    if (path.back() == '/' || std::filesystem::is_directory(path))
        path += path.back() == '/' ? "index.html" : "/index.html";
    const std::shared_ptr<const Version> v = VersionOf(path);
    if (!v) {
        res.status = 404;
        res.set_content("not found\n", "text/plain; charset=utf-8");
        return true;
    }

    // Brotli where the build left a copy (a fifth smaller than gzip), else gzip, else as is.
    enum class Coding { None, Gzip, Brotli };
    Coding coding = Coding::None;
    if (!v->brotli.empty() && Accepts(req, "br"))
        coding = Coding::Brotli;
    else if (Accepts(req, "gzip"))
        coding = Coding::Gzip;
    const std::string& etag = coding == Coding::Brotli ? v->brotliEtag : coding == Coding::Gzip ? v->gzipEtag : v->etag;
    res.set_header("Cache-Control", "no-cache");  // kept, but asked "changed?" each visit
    res.set_header("Vary", "Accept-Encoding");
    res.set_header("ETag", etag);
    res.set_header("Last-Modified", v->lastModified);
    if (IsFresh(req, etag, v->stamp.seconds)) {
        res.status = 304;
        return true;
    }
    res.status = 200;
    if (coding != Coding::None) res.set_header("Content-Encoding", coding == Coding::Brotli ? "br" : "gzip");
    // Through a provider of known length: httplib then sends the bytes as they are, never
    // compressing them a second time.
    const std::string* body = coding == Coding::Brotli ? &v->brotli : coding == Coding::Gzip ? &v->gzipped : &v->body;
    res.set_content_provider(body->size(), std::string(TypeOf(path)),
                             [v, body](size_t offset, size_t length, httplib::DataSink& sink) {
                                 return sink.write(body->data() + offset, length);
                             });
    return true;
}

}  // namespace srv
