/*
 * Turns the command line into LaunchOptions and writes the matching help text. parseOptions reads
 * from left to right and stops at the first mistake or at --help, so options may already be partly
 * filled when it returns Help or Error. Repeating a flag that takes a value overwrites the earlier
 * one, except --set, whose pairs are kept in order. A new engine flag needs both a branch in
 * parseOptions and a line in usageText.
 */
#include "engine/platform/Options.h"

#include <sstream>

#include "engine/base/Numbers.h"

namespace engine {

namespace {
// Accepts 1 to 16384 and leaves out untouched otherwise. The range is checked in long long, before
// narrowing to int.
bool parsePositive(const std::string& text, int& out) {
    long long value = 0;
    if (!parseWholeNumber(text, value) || value < 1 || value > 16384) return false;
    out = static_cast<int>(value);
    return true;
}
}  // namespace

ParseOutcome parseOptions(const std::vector<std::string>& args, const std::vector<ExtraFlag>& extra,
                          LaunchOptions& options, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument whatever it looks like, so "--trace --headless" traces to a file
        // named "--headless". Advancing i keeps the loop from reading the value as a flag.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") return ParseOutcome::Help;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--dump-save") {
            options.dumpSave = true;
        } else if (arg == "--save-dir") {
            if (!value(options.saveDir)) return ParseOutcome::Error;
            if (options.saveDir.empty()) {
                error = "--save-dir needs a folder";
                return ParseOutcome::Error;
            }
        } else if (arg == "--assets") {
            if (!value(options.assetsDir)) return ParseOutcome::Error;
        } else if (arg == "--script") {
            if (!value(options.script)) return ParseOutcome::Error;
        } else if (arg == "--trace") {
            if (!value(options.trace)) return ParseOutcome::Error;
        } else if (arg == "--frame") {
            if (!value(text)) return ParseOutcome::Error;
            // For "1080x1920" x is 4, giving "1080" and "1920".
            const size_t x = text.find('x');
            if (x == std::string::npos || !parsePositive(text.substr(0, x), options.frameWidth) ||
                !parsePositive(text.substr(x + 1), options.frameHeight)) {
                error = "--frame wants WIDTHxHEIGHT in pixels, such as 1080x1920, not '" + text + "'";
                return ParseOutcome::Error;
            }
        } else if (arg == "--window-scale") {
            if (!value(text)) return ParseOutcome::Error;
            double scale = 0;
            // Written as a negated range so that NaN, which fails both comparisons, is refused
            // too. 0 lies outside the range and stays reserved for fitting the desktop.
            if (!parseDecimal(text, scale) || !(scale >= 0.05 && scale <= 4)) {
                error = "--window-scale wants a number from 0.05 to 4, not '" + text + "'";
                return ParseOutcome::Error;
            }
            options.windowScale = static_cast<float>(scale);
        } else if (arg == "--set") {
            if (!value(text)) return ParseOutcome::Error;
            // Splits at the first '=': "a=b=c" gives key "a" and value "b=c", "a=" gives an empty
            // value, and "=b" is refused.
            const size_t eq = text.find('=');
            if (eq == std::string::npos || eq == 0) {
                error = "--set wants KEY=VALUE, not '" + text + "'";
                return ParseOutcome::Error;
            }
            options.sets.emplace_back(text.substr(0, eq), text.substr(eq + 1));
        } else {
            // Engine flags are matched first, so an extra flag sharing one of their names is not
            // reached. Extra flags take no value.
            bool known = false;
            for (const ExtraFlag& flag : extra) {
                if (flag.name == arg) {
                    options.extraFlags.push_back(arg);
                    known = true;
                }
            }
            if (!known) {
                error = "unknown option '" + arg + "'";
                return ParseOutcome::Error;
            }
        }
    }
    return ParseOutcome::Run;
}

std::string usageText(const LaunchOptions& options, const std::vector<ExtraFlag>& extra) {
    std::ostringstream out;
    out << "Usage: " << options.programName << " [options]\n\n"
        << "  --save-dir DIR       where the saved progress lives (default: the user's data folder)\n"
        << "  --frame WxH          the device frame in pixels (default 1080x1920)\n"
        << "  --window-scale S     window size as a share of the frame (default: fit the desktop)\n"
        << "  --headless           no window and no sound; fixed 1/60 s frames, as fast as possible\n"
        << "  --script FILE        play scripted input (see the README for the commands)\n"
        << "  --trace FILE         write one line per platform event to FILE\n"
        << "  --dump-save          print the saved progress as sorted key=value lines and exit\n"
        << "  --set KEY=VALUE      write a value into the saved progress before starting (repeatable)\n"
        << "  --assets DIR         the asset folder (default: found beside the program)\n";
    for (const ExtraFlag& flag : extra) {
        std::string name = flag.name;
        // Lines the help up with the engine's flags. Names need to stay under 21 characters: a
        // longer one is cut, and one of exactly 21 leaves no gap.
        name.resize(21, ' ');
        out << "  " << name << flag.help << "\n";
    }
    out << "  --help               this text\n";
    return out.str();
}

}  // namespace engine
