/*
 * Turns script text into a list of checked commands, line by line, stopping at the first bad line.
 * parseScript splits a line into a verb and its words, and each verb tests its own arguments,
 * using the helpers above for numbers, escapes and key names. Ad names are the exception: the
 * parser takes any word, and checkScriptAdNames later compares it with the names its caller
 * supplies. Both report failure with the command's line number, and nothing is kept between calls.
 */
#include "engine/platform/Script.h"

#include <algorithm>
#include <sstream>

#include "engine/base/Numbers.h"

namespace engine {

namespace {
// Within a million either way, ends included, a float still resolves sixteenths. On failure out
// keeps its old value.
bool toNumber(const std::string& word, float& out) {
    double value = 0;
    if (!parseDecimal(word, value) || value < -1e6 || value > 1e6) return false;
    out = static_cast<float>(value);
    return true;
}

// A backslash takes the next character with it, so a\sb becomes "a b". An unknown letter, or a
// backslash at the very end, fails and leaves out holding what was decoded so far.
bool unescape(const std::string& text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i >= text.size()) return false;
        switch (text[i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case '\\': out += '\\'; break;
            case 's': out += ' '; break;
            default: return false;
        }
    }
    return true;
}
struct NamedKey {
    const char* name;
    ScriptKey key;
};
// The kind says which of the other two fields counts; the remaining one is filler. parseScript's
// error message for key spells out these names, so a change here needs one there.
const NamedKey kKeys[] = {
    {"back", {ScriptKey::Kind::Back, KeyCode::Escape, {}}},
    {"enter", {ScriptKey::Kind::Key, KeyCode::Enter, {}}},
    {"space", {ScriptKey::Kind::Key, KeyCode::Space, {}}},
    {"backspace", {ScriptKey::Kind::Key, KeyCode::Backspace, {}}},
    {"delete", {ScriptKey::Kind::Key, KeyCode::Delete, {}}},
    {"left", {ScriptKey::Kind::Key, KeyCode::Left, {}}},
    {"right", {ScriptKey::Kind::Key, KeyCode::Right, {}}},
    {"up", {ScriptKey::Kind::Key, KeyCode::Up, {}}},
    {"down", {ScriptKey::Kind::Key, KeyCode::Down, {}}},
    {"home", {ScriptKey::Kind::Key, KeyCode::Home, {}}},
    {"end", {ScriptKey::Kind::Key, KeyCode::End, {}}},
    {"ctrl+a", {ScriptKey::Kind::Shortcut, KeyCode::Unknown, EditShortcut::SelectAll}},
    {"ctrl+c", {ScriptKey::Kind::Shortcut, KeyCode::Unknown, EditShortcut::Copy}},
    {"ctrl+x", {ScriptKey::Kind::Shortcut, KeyCode::Unknown, EditShortcut::Cut}},
    {"ctrl+v", {ScriptKey::Kind::Shortcut, KeyCode::Unknown, EditShortcut::Paste}},
};
}  // namespace

// The match is exact, case included; on a miss, key is left untouched.
bool findScriptKey(const std::string& name, ScriptKey& key) {
    for (const NamedKey& named : kKeys) {
        if (name == named.name) {
            key = named.key;
            return true;
        }
    }
    return false;
}

// Commands are appended without clearing the list, and those from lines before a bad one stay in
// it when this returns false.
bool parseScript(const std::string& source, std::vector<ScriptCommand>& commands, std::string& error) {
    std::istringstream lines(source);
    std::string line;
    int number = 0;
    using Op = ScriptCommand::Op;
    while (std::getline(lines, line)) {
        // Counted before blank and comment lines are skipped, so errors match the numbering of the
        // source.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string verb;
        // A comment is recognised only at the first word: in "tap 1 2 # here" the extra words are
        // arguments, and tap rejects four.
        if (!(words >> verb) || verb[0] == '#') continue;
        std::vector<std::string> args;
        std::string word;
        while (words >> word) args.push_back(word);
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        // The count must match exactly, so surplus arguments fail just as missing ones do.
        auto numbers = [&](size_t count, std::vector<float>& out) {
            if (args.size() != count) return false;
            out.resize(count);
            for (size_t i = 0; i < count; ++i)
                if (!toNumber(args[i], out[i])) return false;
            return true;
        };
        // Wait is a placeholder here; each branch below sets its own op and the fields it uses.
        ScriptCommand command{Op::Wait, number, 0, 0, 0, 0, 0, "", false};
        std::vector<float> n;
        if (verb == "wait") {
            if (!numbers(1, n) || n[0] < 0) return fail("wait wants SECONDS");
            command.op = Op::Wait;
            command.seconds = n[0];
        } else if (verb == "tap" || verb == "down" || verb == "move" || verb == "up") {
            if (!numbers(2, n)) return fail(verb + " wants X Y");
            command.op = verb == "tap" ? Op::Tap : verb == "down" ? Op::Down : verb == "move" ? Op::Move : Op::Up;
            command.x1 = n[0];
            command.y1 = n[1];
        } else if (verb == "drag") {
            if (!numbers(5, n) || n[4] <= 0) return fail("drag wants X1 Y1 X2 Y2 SECONDS");
            command.op = Op::Drag;
            command.x1 = n[0];
            command.y1 = n[1];
            command.x2 = n[2];
            command.y2 = n[3];
            command.seconds = n[4];
        } else if (verb == "type") {
            // Everything after the verb and one space, verbatim.
            const size_t at = line.find("type") + 4;
            // The character at this position is the separator and is dropped, so two spaces before
            // hi give " hi". With nothing after the verb, substr would start past the end and
            // throw, hence the test.
            const std::string raw = at < line.size() ? line.substr(at + 1) : "";
            if (raw.empty() || !unescape(raw, command.text)) return fail("type wants TEXT (escapes: \\n \\t \\s \\\\)");
            command.op = Op::Type;
        } else if (verb == "key") {
            // Looked up only to validate the name; the command carries the name itself, not the
            // key found.
            ScriptKey key;
            if (args.size() != 1 || !findScriptKey(args[0], key))
                return fail(
                    "key wants one of back, enter, space, backspace, delete, left, right, up, down, home, end, "
                    "ctrl+a, ctrl+c, ctrl+x, ctrl+v");
            command.op = Op::Key;
            command.text = args[0];
        } else if (verb == "wheel") {
            if (!numbers(3, n)) return fail("wheel wants X Y NOTCHES");
            command.op = Op::Wheel;
            command.x1 = n[0];
            command.y1 = n[1];
            command.y2 = n[2];
        } else if (verb == "ads") {
            if (args.size() != 2 || (args[1] != "on" && args[1] != "off")) return fail("ads wants NAME on|off");
            command.op = Op::Ads;
            command.text = args[0];
            command.on = args[1] == "on";
        } else if (verb == "shot") {
            // Five characters is the shortest name with something before the extension, as in
            // a.png, and the length test also keeps the subtraction from wrapping.
            if (args.size() != 1 || args[0].size() < 5 || args[0].substr(args[0].size() - 4) != ".png")
                return fail("shot wants FILE.png");
            command.op = Op::Shot;
            command.text = args[0];
        } else if (verb == "quit") {
            if (!args.empty()) return fail("quit takes nothing");
            command.op = Op::Quit;
        } else {
            return fail("unknown command '" + verb + "'");
        }
        commands.push_back(command);
    }
    return true;
}

bool checkScriptAdNames(const std::vector<ScriptCommand>& commands, const std::vector<std::string>& adNames,
                        std::string& error) {
    for (const ScriptCommand& c : commands) {
        // Other commands pass unchecked; an ads command passes once its name occurs in the list,
        // so an empty list rejects the first one.
        if (c.op != ScriptCommand::Op::Ads || std::count(adNames.begin(), adNames.end(), c.text)) continue;
        std::string known;
        for (const std::string& name : adNames) known += (known.empty() ? "" : ", ") + name;
        error = "line " + std::to_string(c.line) + ": no ad named '" + c.text + "' (the ads are: " + known + ")";
        return false;
    }
    return true;
}

}  // namespace engine
