/*
 * Splits CSV input into records one at a time, using a four-state machine for each field. next()
 * reads the bytes ImportInput has available and consumes only up to the line end that closes a
 * record. Its state stays in members between calls, so a call after Interrupted continues the same
 * record. The fields' bytes are stored one after another in m_bytes, and endField() records each
 * field's end offset in m_ends, which field() uses to cut them apart. m_raw counts the record's
 * bytes as the file writes them, quotes and separators included, and is what bounds memory.
 */
#include "core/transfer/csvrecordreader.h"

#include "core/transfer/importinput.h"

namespace tessaron {

void CsvRecordReader::startRecord()
{
    m_state = State::FieldStart;
    m_inRecord = true;
    m_raw = 0;
    m_bytes.clear();
    m_ends.clear();
    m_recordLine = m_lines + 1;
}

CsvRecordReader::Next CsvRecordReader::next()
{
    // m_inRecord is cleared on every return except a stop from stopOn, so only Interrupted and
    // Failed resume the same record.
    if (!m_inRecord)
        startRecord();
    for (;;) {
        const std::string_view bytes = m_input.available();
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const char c = bytes[i];
            // The line feed of a CR LF: the CR ended the line already.
            if (m_afterCr) {
                m_afterCr = false;
                if (c == '\n')
                    continue;
            }
            if (c == '\n' || c == '\r') {
                // Inside quotes a line break is part of the field; only its LF counts.
                if (m_state != State::Quoted || c == '\n')
                    ++m_lines;
                if (m_state != State::Quoted) {
                    m_afterCr = c == '\r';
                    // Nothing has been read since the record began. A line holding only "," is not
                    // blank: it has m_raw 1 and gives two empty fields.
                    if (m_raw == 0) { // a blank line
                        startRecord();
                        continue;
                    }
                    endField();
                    m_input.take(i + 1);
                    m_inRecord = false;
                    return Next::Record;
                }
            }
            // Line ends outside quotes are not counted in m_raw, but everything else is, including
            // quotes and separators.
            if (++m_raw > kMaxRecordBytes) {
                m_input.take(i + 1);
                m_inRecord = false;
                return Next::TooLong;
            }
            switch (m_state) {
            case State::FieldStart:
                // A quote opens quoting only at the start of a field. In a"b the quote is an
                // ordinary byte.
                if (c == '"') {
                    m_state = State::Quoted;
                    continue;
                }
                if (c == m_separator) {
                    endField();
                    continue;
                }
                m_state = State::Unquoted;
                break;
            case State::Unquoted:
                if (c == m_separator) {
                    endField();
                    m_state = State::FieldStart;
                    continue;
                }
                break;
            case State::Quoted:
                if (c == '"') {
                    m_state = State::QuoteInQuoted;
                    continue;
                }
                m_bytes.push_back(c);
                continue;
            case State::QuoteInQuoted:
                if (c == '"') { // a doubled quote stands for one
                    m_bytes.push_back(c);
                    m_state = State::Quoted;
                    continue;
                }
                if (c == m_separator) {
                    endField();
                    m_state = State::FieldStart;
                    continue;
                }
                // Text after the closing quote is kept as it stands, as spreadsheets do.
                m_state = State::Unquoted;
                break;
            }
            m_bytes.push_back(c);
        }
        m_input.take(bytes.size());
        const ImportInput::Read read = m_input.readMore();
        if (const std::optional<Next> stop = stopOn<Next>(read))
            return *stop;
        if (read == ImportInput::Read::More)
            continue;
        // The last record needs no line end.
        m_inRecord = false;
        // A file that ends just after a closing quote is in QuoteInQuoted, not Quoted, so its last
        // field ends normally.
        if (m_state == State::Quoted)
            return Next::Unclosed;
        // Nothing has been read since the last record or the blank lines after it, so there is no
        // record left.
        if (m_raw == 0)
            return Next::End;
        endField();
        return Next::Record;
    }
}

} // namespace tessaron
