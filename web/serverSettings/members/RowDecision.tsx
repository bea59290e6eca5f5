import { DecisionButton } from '../../ui/buttons';

interface RowDecisionProps {
  variant: 'resolve' | 'reject';
  iconName: string;
  title: string;
  onPress: () => void;
}

/** A table row's action button; its click stays with it and does not open the row. */
export function RowDecision({ variant, iconName, title, onPress }: RowDecisionProps) {
  return (
    <DecisionButton
      variant={variant}
      iconName={iconName}
      title={title}
      aria-label={title}
      onClick={(event) => {
        event.stopPropagation();
        onPress();
      }}
    />
  );
}
