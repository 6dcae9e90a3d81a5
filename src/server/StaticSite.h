#pragma once
// The browser build's site, served beside the API so the page and its services share one
// origin (docs/services.md): the isolation headers the game's threads need, gzip when the
// browser takes it, and validators on every answer, compressed or not, so a second visit
// is a row of 304s.
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace srv {

class StaticSite {
public:
    // Throws std::runtime_error when `dir` is not a folder with an index.html.
    explicit StaticSite(std::string dir);

    // Answers a GET or HEAD of any path outside the API's /v1/ (404 when no file of the site
    // has it); false for the API's requests.
    bool Answer(const httplib::Request& req, httplib::Response& res);

private:
    struct Version;  // a file as last read: its bytes, gzipped bytes and validators
    std::shared_ptr<const Version> VersionOf(const std::string& path);

    std::string dir_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const Version>> versions_;  // by file path
};

}  // namespace srv
