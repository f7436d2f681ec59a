#pragma once

#include "ferolin_export.h"

#include <memory>
#include <string>
#include <vector>

namespace VimoroRtc {

// Reads and writes INI files, keeping comments: the comment and blank lines
// above a section header or entry and the "#" comment at the end of its line
// are kept with it and written back. Names and keys are case-sensitive; a
// repeated key is found where it was read first; a repeated section header
// continues that section.
class FEROLIN_EXPORT ZQreaderINI
{
public:
    struct Entry
    {
        std::string key, value, comment, rightComment;
    };
    struct Section
    {
        std::string name, comment, rightComment;
        std::vector<Entry> entries;
    };

    ZQreaderINI() = default;
    ~ZQreaderINI();

    int readINI(const std::string &path);
    int getValue(const std::string &section, const std::string &key, std::string &value,
                 std::string &comment) const;
    int getValue(const std::string &section, const std::string &key, std::string &value) const;
    int getValue(const std::string &section, const std::string &key, int &value) const;
    void getValue(const std::string &section, const std::string &key, int &value,
                  int defaultValue) const;
    void setValue(const std::string &key, int value, const std::string &section);
    void setValue(const std::string &key, const std::string &value, const std::string &section);
    int writeINI() const;
    void clear();

    Section *UpdateSection(const std::string &header, const std::string &comment,
                           const std::string &rightComment);
    int AddKeyValuePair(const std::string &line, const std::string &comment,
                        const std::string &rightComment, Section *section);

    const std::vector<std::unique_ptr<Section>> &sections() const { return sections_; }
    // Comment and blank lines after the last section or entry.
    const std::string &trailingComment() const { return trailing_; }

private:
    const Section *findSection(const std::string &name) const;
    Entry *findEntry(const std::string &section, const std::string &key);

    std::string path_;
    std::vector<std::unique_ptr<Section>> sections_;
    std::string trailing_;
    // False after a read that stopped at a malformed line: the sections hold
    // only part of the file, so writing them back would drop the rest.
    bool complete_ = true;
};

} // namespace VimoroRtc
