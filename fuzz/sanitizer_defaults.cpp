// Every fuzz target stops at the first report of undefined behaviour with a
// stack trace, also when it is run by hand without scripts/fuzz.sh; libFuzzer
// then keeps the input that caused it. UBSAN_OPTIONS set by the caller still
// take precedence.
extern "C" const char* __ubsan_default_options() {
    return "halt_on_error=1:abort_on_error=1:print_stacktrace=1";
}
