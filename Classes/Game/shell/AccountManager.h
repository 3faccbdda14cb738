#pragma once

#include <string>

namespace pipwall {

/// Remembers the account of the sign-up panel: its name in the user defaults, its password in the platform's protected
/// credential storage (the commands "setCredential" and "getCredential").
class AccountManager {
public:
    static AccountManager* shared();

    void signupSuccess(const std::string& account, const std::string& password) { signinSuccess(account, password); }
    void signinSuccess(const std::string& account, const std::string& password);

    /// Empty when nothing is stored.
    std::string getUsername() const;
    std::string getPassword() const;
};

} // namespace pipwall
