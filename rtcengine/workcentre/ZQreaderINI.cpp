/*
 * Parses an INI file into sections of entries held in memory, lets values be looked up and changed
 * there, and writes the result back to the path it was read from. readINI drives the parse: it
 * gathers comment and blank lines until a header or entry takes them, and UpdateSection picks the
 * section that the following AddKeyValuePair calls fill. Lookups and setValue work on this memory
 * alone, so a change reaches the disk when writeINI runs. A malformed line clears complete_, and
 * writeINI then refuses to write. There is no locking, so threads sharing an object must take
 * turns.
 */
#include "rtcengine/workcentre/ZQreaderINI.h"

#include "rtcengine/workcentre/EngineUtils.h"
#include "rtcengine/workcentre/ZQLog.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace VimoroRtc {

namespace {

std::string trimLine(std::string s)
{
    size_t b = s.find_first_not_of(' ');
    s = b == std::string::npos ? std::string() : s.substr(b);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    while (!s.empty() && (s.back() == '\r' || s.back() == '\b'))
        s.pop_back();
    while (!s.empty() && s.back() == '\n')
        s.pop_back();
    return s;
}

// Cuts at the first separator: "a = b = c" split at '=' gives "a" and "b = c". Without a separator
// the whole text goes to first and second is emptied. first is assigned before text is read again,
// so the two must not be the same string.
bool splitFirst(const std::string &text, char sep, std::string &first, std::string &second)
{
    size_t pos = text.find(sep);
    if (pos == std::string::npos) {
        first = trimLine(text);
        second.clear();
        return false;
    }
    first = trimLine(text.substr(0, pos));
    second = trimLine(text.substr(pos + 1));
    return true;
}

} // namespace

ZQreaderINI::~ZQreaderINI() = default;

void ZQreaderINI::clear()
{
    path_.clear();
    sections_.clear();
    trailing_.clear();
    complete_ = true;
}

int ZQreaderINI::readINI(const std::string &path)
{
    clear();
    path_ = path;
    std::ifstream in(path, std::ios::in | std::ios::binary);
    if (!in) {
        ZQ_WARN("file (%s) not exit", path.c_str());
        return -1;
    }
    Section *current = nullptr;
    std::string comment, rightComment;
    std::string line;
    while (std::getline(in, line)) {
        line = trimLine(line);
        // A UTF-8 byte order mark would otherwise sit in front of the '[' of the first header and
        // keep it from being recognised.
        if (line.size() > 2 && static_cast<unsigned char>(line[0]) == 0xEF &&
            static_cast<unsigned char>(line[1]) == 0xBB &&
            static_cast<unsigned char>(line[2]) == 0xBF)
            line.erase(0, 3);
        if (line.empty()) {
            comment += "\n";
            continue;
        }
        if (line[0] == '#' || line[0] == ';') {
            comment += line + "\n";
            continue;
        }
        std::string content;
        // The first '#' ends the content, even within a value: "port=80 # web" gives "port=80" and
        // "web", and writeINI puts " # " back between them.
        splitFirst(line, '#', content, rightComment);
        if (!content.empty() && content[0] == '[') {
            current = UpdateSection(content, comment, rightComment);
            if (!current) {
                complete_ = false;
                return -1;
            }
        } else if (current) {
            int rc = AddKeyValuePair(content, comment, rightComment, current);
            if (rc != 0) {
                complete_ = false;
                return rc;
            }
        } else {
            // A key before the first header is not read, but it is kept
            // (as comment text above the first section) so that writing the
            // file back loses nothing.
            comment += line + "\n";
            continue;
        }
        // The gathered text belonged to the line just handled; without the reset the next entry
        // would carry it as well.
        comment.clear();
        rightComment.clear();
    }
    trailing_ = comment;
    return 0;
}

ZQreaderINI::Section *ZQreaderINI::UpdateSection(const std::string &header,
                                                 const std::string &comment,
                                                 const std::string &rightComment)
{
    size_t close = header.find(']');
    if (close == std::string::npos) {
        ZQ_WARN("%s %d  (%s)no matched ] found", "ZQreaderINI::UpdateSection", __LINE__,
                header.c_str());
        return nullptr;
    }
    // For "[net]" close is 4, so the three characters from index 1 make the name.
    std::string name = trimLine(header.substr(1, close - 1));
    if (name.empty()) {
        ZQ_WARN("%s %d  (%s)section name is empty", "ZQreaderINI::UpdateSection", __LINE__,
                header.c_str());
        return nullptr;
    }
    for (auto &s : sections_) {
        if (s->name == name) {
            ZQ_WARN("%s %d  (%s)already exist", "ZQreaderINI::UpdateSection", __LINE__,
                    header.c_str());
            return s.get();
        }
    }
    auto section = std::make_unique<Section>();
    section->name = name;
    section->comment = comment;
    section->rightComment = rightComment;
    // The vector holds pointers, so the Section that readINI keeps in current stays at its address
    // when the vector grows.
    sections_.push_back(std::move(section));
    return sections_.back().get();
}

int ZQreaderINI::AddKeyValuePair(const std::string &line, const std::string &comment,
                                 const std::string &rightComment, Section *section)
{
    std::string key, value;
    // "key=" is accepted with an empty value. A line with no '=' is an error that ends the read,
    // with the entries before it still in memory.
    if (!splitFirst(line, '=', key, value)) {
        ZQ_WARN("%s %d  (%s)parse line failed", "ZQreaderINI::AddKeyValuePair", __LINE__,
                line.c_str());
        return -1;
    }
    if (!section)
        return -1;
    section->entries.push_back(Entry{key, value, comment, rightComment});
    return 0;
}

const ZQreaderINI::Section *ZQreaderINI::findSection(const std::string &name) const
{
    for (const auto &s : sections_)
        if (s->name == name)
            return s.get();
    return nullptr;
}

// The result points into the entries vector, so it holds until that section gains an entry or
// clear runs.
ZQreaderINI::Entry *ZQreaderINI::findEntry(const std::string &section, const std::string &key)
{
    auto *s = const_cast<Section *>(findSection(section));
    if (!s)
        return nullptr;
    for (auto &e : s->entries)
        if (e.key == key)
            return &e;
    return nullptr;
}

int ZQreaderINI::getValue(const std::string &section, const std::string &key, std::string &value,
                          std::string &comment) const
{
    const Section *s = findSection(section);
    if (!s) {
        ZQ_INFO("%s %d  (%s)not find the section", "ZQreaderINI::getValue", __LINE__,
                section.c_str());
        return -1;
    }
    for (const auto &e : s->entries) {
        if (e.key == key) {
            value = e.value;
            comment = e.comment;
            return 0;
        }
    }
    ZQ_INFO("%s %d  (%s)not find the key", "ZQreaderINI::getValue", __LINE__, key.c_str());
    return -1;
}

int ZQreaderINI::getValue(const std::string &section, const std::string &key,
                          std::string &value) const
{
    std::string comment;
    return getValue(section, key, value, comment);
}

// An entry with an empty value counts as found: the result is 0 and value stays as the caller set
// it. The overload with a default therefore falls back for a missing section or key, not for an
// empty entry.
int ZQreaderINI::getValue(const std::string &section, const std::string &key, int &value) const
{
    std::string text;
    int rc = getValue(section, key, text);
    if (rc != 0)
        return rc;
    if (!text.empty())
        value = static_cast<int>(LeadingInt(text));
    return 0;
}

void ZQreaderINI::getValue(const std::string &section, const std::string &key, int &value,
                           int defaultValue) const
{
    if (getValue(section, key, value) != 0)
        value = defaultValue;
}

void ZQreaderINI::setValue(const std::string &key, int value, const std::string &section)
{
    setValue(key, std::to_string(value), section);
}

// Does nothing when the section or key is absent; no entry is added. Of a repeated key the first
// is changed, the same one getValue reads.
void ZQreaderINI::setValue(const std::string &key, const std::string &value,
                           const std::string &section)
{
    if (Entry *e = findEntry(section, key))
        e->value = value;
}

// Returns 1 once the text is in place and 0 otherwise, unlike readINI, where 0 means success.
int ZQreaderINI::writeINI() const
{
    if (!complete_) {
        ZQ_WARN("%s %d  (%s)not all of the file was read, not written", "ZQreaderINI::writeINI",
                __LINE__, path_.c_str());
        return 0;
    }
    auto rightComment = [](const std::string &rc) {
        return rc.empty() ? std::string() : " # " + rc;
    };
    std::string text;
    for (const auto &s : sections_) {
        // A stored comment already ends each of its lines with a newline, so it goes directly in
        // front of the header.
        text += s->comment + "[" + s->name + "]" + rightComment(s->rightComment) + "\n";
        for (const auto &e : s->entries)
            text += e.comment + e.key + "=" + e.value + rightComment(e.rightComment) + "\n";
    }
    text += trailing_;

    // The new text goes to a file of its own beside the old one and replaces
    // it only once it is whole: a write that fails part-way (a full disk)
    // leaves the old file as it was. A link is followed, so the file it
    // names is the one replaced, and the file keeps its permissions.
    std::string target = path_;
    if (char *real = ::realpath(path_.c_str(), nullptr)) {
        target = real;
        std::free(real);
    }
    // A file that may not be written is not replaced either.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0)
        return 0;
    // Staying in the target's folder keeps the rename within one file system, where it swaps the
    // name in one step. mkostemp fills in the X's, so temp then holds the real name.
    std::string temp = target + ".XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        // A folder that takes no new file: the file is rewritten in place,
        // as the only way left.
        std::ofstream out(path_, std::ios::out | std::ios::trunc | std::ios::binary);
        if (!out)
            return 0;
        out << text;
        out.flush();
        return out ? 1 : 0;
    }
    struct stat old;
    // mkostemp gives access to the owner alone, so the old mode is copied, with 07777 masking off
    // the file type. A new file gets 0644.
    bool ok = ::fchmod(fd, ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644) == 0;
    // write may take fewer bytes than asked, so done advances by what was accepted.
    for (size_t done = 0; ok && done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ok = false;
        else
            done += static_cast<size_t>(n);
    }
    // The data is flushed before the rename, so the name does not come to stand for contents not
    // yet stored. ok is tested last so that fsync and close run even after a failed write and the
    // descriptor is released.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temp.c_str(), target.c_str()) == 0)
        return 1;
    ::unlink(temp.c_str());
    return 0;
}

} // namespace VimoroRtc
