#pragma once

#include <QString>

#include <memory>

#include "mivarexwindow_export.h"

// A workbook written with libxlsxwriter, closed (and so saved) when the
// writer goes or by close(). Every cell is text: nothing written is read as
// a formula, a number or a link; a text longer than a cell holds is cut.
class MIVAREXWINDOW_EXPORT XlsxWriter
{
public:
    // The longest text a cell holds.
    static constexpr int kCellLimit = 32767;

    // Whether this program writes workbooks at all (built with libxlsxwriter).
    static bool isAvailable();

    explicit XlsxWriter(const QString &path);
    ~XlsxWriter();
    XlsxWriter(const XlsxWriter &) = delete;
    XlsxWriter &operator=(const XlsxWriter &) = delete;

    bool isOpen() const;
    // Adds a sheet and makes it the one written; false when the name is
    // taken or not allowed.
    bool addSheet(const QString &name);
    // Columns from first to last (from 0) of the current sheet.
    bool setColumnWidth(int first, int last, double width);
    // Row and column from 0; centred and wrapped.
    bool writeText(int row, int column, const QString &text);
    // Saves the workbook; false, with the reason, when it cannot be written.
    bool close(QString *error = nullptr);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
