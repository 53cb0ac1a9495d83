#pragma once
// One failure model for every calculator of both programs.
//
// A computation core reports a failure the calculator's text names as a value: a Failure
// of a kind with the message text the window shows. Arithmetic that breaks down (a division
// by zero, the root of a negative number, an overflow) throws kc::CalcError instead
// (calc_error.h); the window framework turns it into the calculator's catch-all message.
//
// - Outcome: what a calculation gives its window: the lines of its result (the list's lines
//   or the report sheet) on success, or a Failure.
// - Result<T>: a core's value T on success, or a Failure.
//
// Each framework maps a Failure to its message box in one place: the highway windows show
// every kind as their NoticeMessage (title "问题提示", information icon); the bridge windows
// title it by its kind ("输入出错", "出错提示", "问题提示").
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <variant>

namespace kc {

enum class FailureKind {
    InputError,    // the inputs cannot be used (missing, zero where they must not be, out of range)
    ComputeError,  // the computation could not be completed with these inputs
    Notice,        // anything else the calculator tells the user instead of a result
};

struct Failure {
    FailureKind kind = FailureKind::ComputeError;
    QString text;  // the message text, exactly as shown

    friend bool operator==(const Failure&, const Failure&) = default;
};

// The catch-all of most calculators of both programs, shown when the arithmetic breaks down.
inline const QString CheckInputsText = QStringLiteral("请检查输入的数据后再计算。");

inline Failure inputError(const QString& text) { return {FailureKind::InputError, text}; }
inline Failure computeError(const QString& text) { return {FailureKind::ComputeError, text}; }
inline Failure notice(const QString& text) { return {FailureKind::Notice, text}; }

// A core's value, or the failure that stopped it.
template <typename T>
class Result {
public:
    Result(T value) : v_(std::move(value)) {}
    Result(Failure failure) : v_(std::move(failure)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& value() const { return std::get<0>(v_); }
    T& value() { return std::get<0>(v_); }
    const T& operator*() const { return value(); }
    const T* operator->() const { return &value(); }
    const Failure& failure() const { return std::get<1>(v_); }

private:
    std::variant<T, Failure> v_;
};

// The lines a calculation gives its window, or the failure that stopped it.
class Outcome : public Result<QStringList> {
public:
    using Result<QStringList>::Result;
    Outcome() : Result<QStringList>(QStringList()) {}
    const QStringList& lines() const { return value(); }
};

}  // namespace kc
