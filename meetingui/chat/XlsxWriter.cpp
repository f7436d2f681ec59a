/*
 * Writes text cells to an .xlsx file through libxlsxwriter, or refuses each call when built
 * without it. The calls follow an order: the constructor makes the workbook, addSheet picks the
 * sheet, then widths and cells go to that sheet, and close saves. A failed cell is remembered in
 * Impl, so close can still report it at the end.
 */
#include "meetingui/chat/XlsxWriter.h"

#ifdef QUENLOR_HAVE_XLSXWRITER
#include <xlsxwriter.h>

// The workbook owns the sheet and the format; both pointers are dead once it is closed.
struct XlsxWriter::Impl
{
    lxw_workbook *book = nullptr;
    lxw_worksheet *sheet = nullptr;
    lxw_format *format = nullptr;
    bool failed = false;
};

XlsxWriter::XlsxWriter(const QString &path)
    : m_impl(std::make_unique<Impl>())
{
    m_impl->book = workbook_new(path.toLocal8Bit().constData());
    if (m_impl->book) {
        // One format is shared by all columns and cells.
        m_impl->format = workbook_add_format(m_impl->book);
        format_set_align(m_impl->format, LXW_ALIGN_CENTER);
        format_set_text_wrap(m_impl->format);
    }
}

XlsxWriter::~XlsxWriter()
{
    // After an explicit close the book is null, so this second call does nothing. A failure to
    // save here goes unreported; call close first to learn of it.
    close();
}

bool XlsxWriter::isOpen() const
{
    return m_impl->book != nullptr;
}

bool XlsxWriter::addSheet(const QString &name)
{
    if (!m_impl->book)
        return false;
    const QByteArray utf8 = name.toUtf8();
    // A refused name leaves the previous sheet current, so later writes would still go there.
    if (workbook_validate_sheet_name(m_impl->book, utf8.constData()) != LXW_NO_ERROR)
        return false;
    lxw_worksheet *sheet = workbook_add_worksheet(m_impl->book, utf8.constData());
    if (!sheet)
        return false;
    m_impl->sheet = sheet;
    return true;
}

bool XlsxWriter::setColumnWidth(int first, int last, double width)
{
    if (!m_impl->sheet)
        return false;
    return worksheet_set_column(m_impl->sheet, static_cast<lxw_col_t>(first),
                                static_cast<lxw_col_t>(last), width,
                                m_impl->format) == LXW_NO_ERROR;
}

bool XlsxWriter::writeText(int row, int column, const QString &text)
{
    if (!m_impl->sheet)
        return false;
    QString cell = text;
    if (cell.size() > kCellLimit) {
        // Sizes are UTF-16 units. If the last unit kept is the first half of a pair, it goes too,
        // leaving 32766.
        cell.truncate(kCellLimit);
        // Never half a character.
        if (cell.at(cell.size() - 1).isHighSurrogate())
            cell.chop(1);
    }
    const lxw_error e = worksheet_write_string(m_impl->sheet, static_cast<lxw_row_t>(row),
                                               static_cast<lxw_col_t>(column),
                                               cell.toUtf8().constData(), m_impl->format);
    // Stays set for the life of the writer: one bad cell makes close return false even when later
    // cells succeed.
    if (e != LXW_NO_ERROR)
        m_impl->failed = true;
    return e == LXW_NO_ERROR;
}

bool XlsxWriter::close(QString *error)
{
    if (!m_impl->book) {
        if (error)
            *error = QStringLiteral("the workbook was not made");
        return false;
    }
    const lxw_error e = workbook_close(m_impl->book);
    // workbook_close frees the workbook even when saving fails, so the pointers are cleared before
    // the result is looked at.
    m_impl->book = nullptr;
    m_impl->sheet = nullptr;
    if (e != LXW_NO_ERROR) {
        if (error)
            *error = QString::fromUtf8(lxw_strerror(e));
        return false;
    }
    // The file has been saved by this point, but without the cell that failed.
    if (m_impl->failed) {
        if (error)
            *error = QStringLiteral("a cell could not be written");
        return false;
    }
    return true;
}

bool XlsxWriter::isAvailable()
{
    return true;
}

#else

// Built without libxlsxwriter: no workbook is ever written, and saying so.
struct XlsxWriter::Impl
{
};

XlsxWriter::XlsxWriter(const QString &)
    : m_impl(std::make_unique<Impl>())
{}

XlsxWriter::~XlsxWriter() = default;

bool XlsxWriter::isAvailable()
{
    return false;
}

bool XlsxWriter::isOpen() const
{
    return false;
}

bool XlsxWriter::addSheet(const QString &)
{
    return false;
}

bool XlsxWriter::setColumnWidth(int, int, double)
{
    return false;
}

bool XlsxWriter::writeText(int, int, const QString &)
{
    return false;
}

bool XlsxWriter::close(QString *error)
{
    if (error)
        *error = QStringLiteral("this program was built without workbook support");
    return false;
}

#endif
