/*
 * Pulls link addresses out of a bookmarks file byte by byte, using a small state machine that
 * keeps no more than one tag's name, its current attribute name and its address. next() takes the
 * bytes ImportInput has available, counts lines, bounds the length of a tag, and passes each byte
 * to step(). step() moves between states for text, tag names, attributes, values, end tags,
 * declarations and comments. When a '>' closes an <a> tag that had an href, closeTag() decodes its
 * character references into m_address. next() then consumes input only up to that '>', so the
 * following call resumes at the next byte. All state lives in members, so a call after Interrupted
 * goes on from the middle of a tag.
 */
#include "core/transfer/bookmarklinkreader.h"

#include "core/text/ascii.h"
#include "core/transfer/importinput.h"

#include <charconv>

namespace tessaron {

namespace {

// appendName stops once a name holds 9 bytes. A cut name is therefore longer than "a" or "href"
// and can never match them.
constexpr std::size_t kMaxNameBytes = 8; // longer than any tag or attribute looked for

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

void appendName(std::string &name, char c)
{
    if (name.size() <= kMaxNameBytes)
        name.push_back(asciiLower(c));
}

// The code point arrives already checked by referencedCharacter (at most U+10FFFF, no surrogates):
// 0x26 gives the one byte '&', and 0xE9 gives C3 A9.
void appendUtf8(std::string &out, char32_t code)
{
    if (code < 0x80) {
        out.push_back(char(code));
    } else if (code < 0x800) {
        out.push_back(char(0xC0 | (code >> 6)));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(char(0xE0 | (code >> 12)));
        out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (code >> 18)));
        out.push_back(char(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    }
}

// The character a reference stands for ("amp", "#38", "#x26"), or 0 when it is
// none this reader knows; such a reference is kept as it is written.
char32_t referencedCharacter(std::string_view name)
{
    // "#x26" reads the digits "26" in base 16, giving 38, which is '&'.
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        unsigned long code = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
        // from_chars takes no sign or prefix, and it fails on values too large for the type. "#1a"
        // stops at 'a' in base 10, so it is not whole and is refused.
        const bool whole = error == std::errc() && end == digits.data() + digits.size();
        const bool valid = code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        // "#x" with no digits, "#0" and surrogate values all give 0, so the reference is kept as
        // written.
        return whole && !digits.empty() && valid ? char32_t(code) : 0;
    }
    static constexpr std::pair<std::string_view, char32_t> kNamed[] = {
        {"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}};
    // Only these five names are known, in any letter case: "&AMP;" is '&'.
    for (const auto &[entity, code] : kNamed) {
        if (equalsIgnoringAsciiCase(name, entity))
            return code;
    }
    return 0;
}

void decodeReferences(std::string_view raw, std::string &out)
{
    out.clear();
    for (std::size_t at = 0; at < raw.size();) {
        const std::size_t amp = raw.find('&', at);
        out.append(raw.substr(at, amp == raw.npos ? raw.npos : amp - at));
        if (amp == raw.npos)
            break;
        // The bound stops a '&' with no ';' near it from being looked up across a long stretch: in
        // "&#x10FFFF;" the ';' is 9 bytes past the '&'.
        const std::size_t semicolon = raw.find(';', amp);
        // The longest reference this reader knows is "&#x10FFFF;".
        const char32_t code = semicolon != raw.npos && semicolon - amp <= 10
                                  ? referencedCharacter(raw.substr(amp + 1, semicolon - amp - 1))
                                  : 0;
        // Only the '&' is copied, and the search goes on just after it. "&foo;&amp;" thus gives
        // "&foo;&": "foo;" is copied as plain text, and "&amp;" is decoded.
        if (code == 0) {
            out.push_back('&');
            at = amp + 1;
            continue;
        }
        appendUtf8(out, code);
        at = semicolon + 1;
    }
}

} // namespace

// Every '>' that ends a tag returns to text. Only a tag named "a", in any case, with an href
// counts as a link, even when its value is empty.
bool BookmarkLinkReader::closeTag()
{
    m_state = State::Text;
    if (m_tagName != "a" || !m_haveHref)
        return false;
    decodeReferences(m_href, m_address);
    return true;
}

bool BookmarkLinkReader::step(char c)
{
    switch (m_state) {
    case State::Text:
        // next() counts bytes only outside text, so the '<' itself is counted here. m_lines holds
        // the line ends read before it, so the tag begins on the line after them.
        if (c == '<') {
            m_state = State::TagOpen;
            m_tagBytes = 1;
            m_tagLine = m_lines + 1;
            m_tagName.clear();
            m_haveHref = false;
            m_inHref = false;
        }
        return false;
    case State::TagOpen:
        if (c == '!') {
            m_state = State::DeclOpen;
        } else if (c == '/' || c == '?') {
            m_state = State::SkipTag;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            m_state = State::TagName;
            appendName(m_tagName, c);
        } else {
            // A '<' followed by a space or a digit is plain text. In "<<a", the second '<' starts
            // the tag.
            m_state = c == '<' ? State::TagOpen : State::Text; // a '<' in the text
        }
        return false;
    case State::TagName:
        if (c == '>')
            return closeTag();
        // In "<a/>", the '/' ends the name and the '>' then closes the tag as usual.
        if (isSpace(c) || c == '/')
            m_state = State::Attributes;
        else
            appendName(m_tagName, c);
        return false;
    case State::Attributes:
        if (c == '>')
            return closeTag();
        if (!isSpace(c) && c != '/') {
            m_attrName.clear();
            appendName(m_attrName, c);
            m_state = State::AttrName;
        }
        return false;
    case State::AttrName:
        if (c == '>')
            return closeTag();
        // An attribute with no value, as in "<a download href=x>", moves to AfterName, and the
        // next name replaces it.
        if (c == '=')
            m_state = State::BeforeValue;
        else if (isSpace(c) || c == '/')
            m_state = State::AfterName;
        else
            appendName(m_attrName, c);
        return false;
    case State::AfterName:
        if (c == '>')
            return closeTag();
        if (c == '=') {
            m_state = State::BeforeValue;
        } else if (!isSpace(c) && c != '/') {
            m_attrName.clear();
            appendName(m_attrName, c);
            m_state = State::AttrName;
        }
        return false;
    case State::BeforeValue:
        if (c == '>')
            return closeTag();
        if (isSpace(c))
            return false;
        // Only the first HREF of a tag counts, as in a browser.
        m_inHref = m_tagName == "a" && m_attrName == "href" && !m_haveHref;
        if (m_inHref) {
            m_haveHref = true;
            m_href.clear();
        }
        m_state = State::Value;
        // A bare value has no opening quote, so this first byte already belongs to it.
        m_quote = c == '"' || c == '\'' ? c : 0;
        if (m_quote == 0 && m_inHref)
            m_href.push_back(c);
        return false;
    case State::Value:
        // A quoted value ends only at its own quote, so a '>' inside it is part of the address. A
        // bare value ends at a space or at '>'.
        if (m_quote != 0 ? c == m_quote : isSpace(c)) {
            m_state = State::Attributes;
            return false;
        }
        if (m_quote == 0 && c == '>')
            return closeTag();
        // Bytes past kMaxAddressBytes are still read, to find where the value ends, but they are
        // dropped.
        if (m_inHref && m_href.size() < kMaxAddressBytes)
            m_href.push_back(c);
        return false;
    case State::SkipTag:
        if (c == '>')
            m_state = State::Text;
        return false;
    case State::DeclOpen:
        // "<!DOCTYPE ...>" is skipped up to its '>', "<!>" ends at once, and "<!-" followed by
        // another '-' opens a comment.
        m_state = c == '-' ? State::DeclDash : c == '>' ? State::Text : State::SkipTag;
        return false;
    case State::DeclDash:
        if (c == '-') {
            m_state = State::Comment;
            m_dashes = 0;
        } else {
            m_state = c == '>' ? State::Text : State::SkipTag;
        }
        return false;
    case State::Comment:
        // m_dashes counts consecutive dashes, so "--->" also ends a comment, while "-- >" does
        // not.
        if (c == '>' && m_dashes >= 2)
            m_state = State::Text;
        m_dashes = c == '-' ? m_dashes + 1 : 0;
        return false;
    }
    return false;
}

BookmarkLinkReader::Next BookmarkLinkReader::next()
{
    for (;;) {
        const std::string_view bytes = m_input.available();
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const char c = bytes[i];
            // Only LF is counted, so a file whose lines end with a lone CR reads as one line.
            if (c == '\n')
                ++m_lines;
            // Text and comments are only passed over; a tag is what is bounded.
            if (m_state != State::Text && m_state != State::Comment &&
                ++m_tagBytes > kMaxTagBytes) {
                // The rest of the oversized tag is then read as text, where the next '<' starts a
                // new tag.
                m_input.take(i + 1);
                m_state = State::Text;
                return Next::TooLong;
            }
            if (step(c)) {
                // Only the bytes up to this '>' are consumed; the rest stay in the input for the
                // next call.
                m_input.take(i + 1);
                return Next::Link;
            }
        }
        m_input.take(bytes.size());
        const ImportInput::Read read = m_input.readMore();
        // On End, a tag still open is dropped and End is returned.
        if (const std::optional<Next> stop = stopOn<Next>(read))
            return *stop;
        if (read == ImportInput::Read::End)
            return Next::End;
    }
}

} // namespace tessaron
