# Bash completion of quillon85: its commands, each command's options, the form codes of --form
# and --why, the values of the print options, and saved returns or JSON files as arguments.

_quillon85_forms="1040 A B C D E G R SE W 2106 2441 4562 5695 6251 LIST WS1 WS2 WS3 WS4 WS5 WS6 WS7 WS8 WS9 WS10 WS11 WS12 WS13"

_quillon85() {
    local cur prev command word i
    COMPREPLY=()
    cur="${COMP_WORDS[COMP_CWORD]}"
    prev="${COMP_WORDS[COMP_CWORD - 1]}"
    command=""
    for ((i = 1; i < COMP_CWORD; i++)); do
        word="${COMP_WORDS[i]}"
        case "$word" in
            --data) ((i++)) ;;
            -*) ;;
            *) command="$word"; break ;;
        esac
    done

    case "$prev" in
        --data) COMPREPLY=($(compgen -d -- "$cur")); return ;;
        --form | --why) COMPREPLY=($(compgen -W "$_quillon85_forms" -- "${cur^^}")); return ;;
        --select) COMPREPLY=($(compgen -W "$(seq 1 17)" -- "$cur")); return ;;
        --underline | --alternate) COMPREPLY=($(compgen -W "Y N" -- "${cur^^}")); return ;;
        --encoding) COMPREPLY=($(compgen -W "utf-8 cp437" -- "$cur")); return ;;
        --to | -o | --output) COMPREPLY=($(compgen -f -- "$cur")); return ;;
    esac

    local options files="*.R85"
    case "$command" in
        "") COMPREPLY=($(compgen -W "totals show print check export import --help --version --data" -- "$cur")); return ;;
        totals) options="--json --help" ;;
        show) options="--form --why --json --help" ;;
        print) options="--to --force --select --underline --alternate --encoding --help" ;;
        check) options="--json --help" ;;
        export) options="-o --output --force --help" ;;
        import) options="--force --help"; files="*.json" ;;
        *) return ;;
    esac
    if [[ "$cur" == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    else
        COMPREPLY=($(compgen -f -X "!$files" -- "$cur") $(compgen -d -- "$cur"))
    fi
}
complete -o filenames -F _quillon85 quillon85
