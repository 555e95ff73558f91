/*
 * Converts the message to UTF-8 once and caches it for what().
 */
#include "platform/Exceptions.h"

#include "platform/Convert.h"

const char* CException::what() const noexcept {
    if (m_what.empty()) m_what = m_message.IsEmpty() ? std::string("exception") : WideToUtf8(m_message.str());
    return m_what.c_str();
}
