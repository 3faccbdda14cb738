#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pipwall::server {

/// The peer broke the wire format. Nothing that follows on that connection can be trusted.
struct WireError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads big-endian fields from bytes that outlive it. Throws WireError instead of reading past their end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    std::string_view raw(std::size_t size);
    int integer();
    std::string text();
    /// The length of a list, which the bytes that are left must be able to hold.
    int count();
    std::vector<int> integers();
    /// A list of two-element lists.
    std::vector<std::pair<int, int>> pairs();

    void expect(int value);
    void expectEnd() const;
    bool atEnd() const { return _rest.empty(); }

private:
    std::string_view _rest;
};

/// Appends big-endian fields.
class Writer {
public:
    Writer& raw(std::string_view bytes);

    /// Writes each field in turn: numbers as int32, texts and lists with their length in front.
    template <class... Fields>
    Writer& put(const Fields&... fields)
    {
        (putOne(fields), ...);
        return *this;
    }

    const std::string& bytes() const { return _bytes; }

private:
    /// Saturates, so a total or a time beyond 32 bits never turns negative.
    void putOne(std::int64_t number);
    void putOne(std::string_view text);

    template <class Element>
    void putOne(const std::vector<Element>& list)
    {
        putOne(std::ssize(list));
        for (const Element& element : list)
            putOne(element);
    }

    std::string _bytes;
};

} // namespace pipwall::server
