/*
 * Turns command-line arguments into an options struct plus a list of error lines. One loop walks
 * the arguments, a local helper fetches the value that follows an option, and each branch checks
 * it before storing. A bad argument adds an error and leaves its field as it was, and parsing goes
 * on, so one run reports every problem. Callers get options and errors together and must look at
 * both. When an option is repeated, the last valid value wins.
 */
#include "platform/app/app_options.h"

#include <charconv>

namespace platform {
namespace {

// Succeeds only if the whole text is a number. For "12x" from_chars stops at the x, so ptr differs
// from end and the result is false, though out already holds 12. Empty text, a leading space, a
// plus sign and overflow fail too.
bool ParseInt(const std::string& text, long long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Exact, case-sensitive match.
bool OneOf(const std::string& value, std::initializer_list<const char*> allowed) {
    for (const char* a : allowed) {
        if (value == a) {
            return true;
        }
    }
    return false;
}

}  // namespace

ParsedOptions ParseAppOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    AppOptions& o = parsed.options;
    auto& errors = parsed.errors;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the value and moves i past it, so the loop doesn't read it as
        // an option. Whatever follows is taken, even if it looks like an option: "--script
        // --headless" names a script "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                errors.push_back(arg + " needs a value");
                return false;
            }
            if (args[i + 1].empty()) {
                errors.push_back(arg + " needs a value, got an empty one");
                // Skips the empty argument, which would otherwise be reported again as an unknown
                // option.
                ++i;
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            o.showHelp = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--script") {
            // The result can be ignored: on failure the helper has recorded the error and left the
            // field alone.
            value(o.script);
        } else if (arg == "--data-dir") {
            value(o.dataDir);
        } else if (arg == "--scene") {
            value(o.startScene);
        } else if (arg == "--screen") {
            if (value(v)) {
                const size_t x = v.find('x');
                long long w = 0, h = 0;
                // The missing-x test must come first, because npos + 1 wraps to 0. "540x960"
                // splits into 540 and 960; "540x960x2" leaves "960x2", which ParseInt rejects.
                // Both bounds are inclusive and are checked on long long, so the narrowing to int
                // below cannot lose anything.
                if (x == std::string::npos || !ParseInt(v.substr(0, x), w) ||
                    !ParseInt(v.substr(x + 1), h) || w < 64 || h < 64 || w > 8192 || h > 8192) {
                    errors.push_back("--screen wants WIDTHxHEIGHT between 64 and 8192, got \"" + v +
                                     "\"");
                } else {
                    o.screenWidth = static_cast<int>(w);
                    o.screenHeight = static_cast<int>(h);
                }
            }
        } else if (arg == "--seed") {
            long long n = 0;
            if (value(v)) {
                // Zero is a valid seed, and the largest is the long long maximum, although the
                // field is unsigned.
                if (ParseInt(v, n) && n >= 0) {
                    o.seed = static_cast<uint64_t>(n);
                } else {
                    errors.push_back("--seed wants a whole number, got \"" + v + "\"");
                }
            }
        } else if (arg == "--memory-mb") {
            long long n = 0;
            if (value(v)) {
                // The upper limit is exclusive: 16777215 is the largest value accepted.
                if (ParseInt(v, n) && n > 0 && n < (1 << 24)) {
                    o.memoryMb = static_cast<int>(n);
                } else {
                    errors.push_back("--memory-mb wants a positive number, got \"" + v + "\"");
                }
            }
        } else if (arg == "--network") {
            if (value(v)) {
                // The accepted words also appear in the error message and in AppUsage, so change
                // all three together; the same goes for the word lists below.
                if (OneOf(v, {"none", "carrier", "lan"})) {
                    o.network = v;
                } else {
                    errors.push_back("--network wants none, carrier or lan, got \"" + v + "\"");
                }
            }
        } else if (arg == "--ads") {
            if (value(v)) {
                if (OneOf(v, {"fill", "nofill", "skip", "fail"})) {
                    o.ads = v;
                } else {
                    errors.push_back("--ads wants fill, nofill, skip or fail, got \"" + v + "\"");
                }
            }
        } else if (arg == "--consent") {
            if (value(v)) {
                if (OneOf(v, {"sdk", "dialog"})) {
                    o.consent = v;
                } else {
                    errors.push_back("--consent wants sdk or dialog, got \"" + v + "\"");
                }
            }
        } else if (arg == "--consent-sdk") {
            if (value(v)) {
                if (OneOf(v, {"required", "notrequired", "updateerror", "noform", "formloaderror",
                              "formshowerror"})) {
                    o.consentSdk = v;
                } else {
                    errors.push_back(
                        "--consent-sdk wants required, notrequired, updateerror, "
                        "noform, formloaderror or formshowerror, got \"" +
                        v + "\"");
                }
            }
        } else {
            errors.push_back("unknown option \"" + arg + "\"");
        }
    }
    // Done after the loop, so it works wherever --script stands among the arguments.
    if (!o.script.empty() && !o.headless) {
        o.headless = true;  // a script drives simulated time, which only headless runs have
    }
    return parsed;
}

// Written by hand, not derived from the parser: a new option or a changed default screen size has
// to be entered here as well.
std::string AppUsage(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --headless              no window; simulated time driven by a script\n"
           "  --script FILE           automation commands, one JSON object per line (- for stdin)\n"
           "  --screen WxH            logical screen size (default 540x960)\n"
           "  --data-dir DIR          persistent-data folder (saves, key-value store)\n"
           "  --scene NAME            start in that scene\n"
           "  --seed N                seed of the random source\n"
           "  --memory-mb N           device memory reported to the game\n"
           "  --network none|carrier|lan   network reachability reported to the game\n"
           "  --ads fill|nofill|skip|fail  how the simulated ad networks behave\n"
           "  --consent sdk|dialog    consent flow: the consent SDK form or the plain dialog\n"
           "  --consent-sdk MODE      how the simulated consent SDK answers: required, "
           "notrequired,\n"
           "                          updateerror, noform, formloaderror, formshowerror\n"
           "  --help                  this text\n";
}

}  // namespace platform
